// dlgRollFor: the race and class "Roll for outcome" searches for, with the odds of one roll.
#pragma once

#include <QDialog>

#include "generator/rolling_method_state.h"

class QLabel;
class QPushButton;

namespace qel::generator {
class GeneratorSession;
}

namespace qel::tolvenar {

class ChoiceList;

class RollForDialog : public QDialog {
    Q_OBJECT

  public:
    RollForDialog(generator::RollForState& choice, const generator::GeneratorSession& session, QWidget* parent);

  public slots:
    void reject() override;

  private:
    void Render();

    generator::RollForState& choice_;
    const generator::GeneratorSession& session_;
    ChoiceList* raceList_;
    ChoiceList* classList_;
    QPushButton* doneButton_;
    QLabel* oddsLabel_;
};

}  // namespace qel::tolvenar
