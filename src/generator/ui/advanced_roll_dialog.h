// frmAdvRoll: the dice of Methods II to VI, assigned to the abilities by clicking a value or by
// Space on the highlighted one. Enter accepts, Esc cancels; the window sees those keys before any
// list does.
#pragma once

#include <QDialog>
#include <array>

#include "rules/model.h"

class QGroupBox;
class QLabel;
class QListWidget;

namespace qel::generator {
class AdvancedRollState;
}

namespace qel::tolvenar {

class ChoiceList;

class AdvancedRollDialog : public QDialog {
    Q_OBJECT

  public:
    AdvancedRollDialog(generator::AdvancedRollState& roll, QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool PressKey(int key);
    bool PressSpace(QListWidget* list);
    void ClickValue(QListWidget* list, int row);
    void Render();
    void KeepFocusOnValues();

    generator::AdvancedRollState& roll_;
    QGroupBox* rollsFrame_;
    std::array<QLabel*, kAbilityCount> abilityLabels_{};
    std::array<QLabel*, kAbilityCount> totalLabels_{};
    std::array<ChoiceList*, kAbilityCount> abilityLists_{};
    std::array<ChoiceList*, kAbilityCount> reserveLists_{};
};

}  // namespace qel::tolvenar
