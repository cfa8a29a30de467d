// dlgRollFor: the race and class "Roll for outcome" searches for, with the odds of one roll.
#pragma once

#include <QDialog>

#include "generator/roll_for_state.h"

class QLabel;
class QPushButton;

namespace qel::tolvenar {

class ChoiceList;

class RollForDialog : public QDialog {
    Q_OBJECT

  public:
    RollForDialog(generator::RollForState& choice, QWidget* parent);

  public slots:
    void reject() override;

  private:
    void Render();

    generator::RollForState& choice_;
    ChoiceList* raceList_;
    ChoiceList* classList_;
    QPushButton* doneButton_;
    QLabel* oddsLabel_;
};

}  // namespace qel::tolvenar
