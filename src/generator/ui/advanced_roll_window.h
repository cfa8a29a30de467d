// frmAdvRoll: the dice of Methods II to VI, assigned to the abilities by clicking. Enter accepts,
// Esc cancels; the window sees those keys before any list does.
#pragma once

#include <QDialog>
#include <array>

#include "rules/model.h"

class QGroupBox;
class QLabel;
class QListWidget;

namespace qel::gen {
class AdvancedRoll;
}

namespace qel::tolvenar {

class AdvancedRollWindow : public QDialog {
    Q_OBJECT

  public:
    AdvancedRollWindow(gen::AdvancedRoll& roll, QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool PressKey(int key);
    void Render();

    gen::AdvancedRoll& roll_;
    QGroupBox* frmRolls_;
    std::array<QLabel*, kAbilityCount> lblAbility_{};
    std::array<QLabel*, kAbilityCount> lblTotal_{};
    std::array<QListWidget*, kAbilityCount> lstAbility_{};
    std::array<QListWidget*, kAbilityCount> lstReserve_{};
};

}  // namespace qel::tolvenar
