// frmModify: raise and lower the rolled scores a point at a time, and see what they allow.
#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "generator/modify_state.h"

class QBoxLayout;
class QLabel;
class QPushButton;

namespace qel::tolvenar {

class ChoiceList;

class ModifyDialog : public QDialog {
    Q_OBJECT

  public:
    ModifyDialog(generator::ModifyState& modify, QWidget* parent);

  public slots:
    void reject() override;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void AddAbilityRow(QBoxLayout* rows, int ability);
    void Render();
    void ColourPoints();
    void CloseIfDone();

    generator::ModifyState& modify_;
    std::array<QLabel*, kAbilityCount> abilityLabels_{};
    QLabel* pointsLabel_ = nullptr;
    QLabel* pointsStateLabel_ = nullptr;
    ChoiceList* raceList_;
    ChoiceList* classList_;
    std::vector<QPushButton*> stepButtons_;  // "-" and "+" of each row in turn
};

}  // namespace qel::tolvenar
