// dlgRollFor: the race and class "Roll for outcome" searches for, with the odds of one roll.
#pragma once

#include <QDialog>

#include "generator/method_choice.h"

class QLabel;
class QPushButton;

namespace qel::gen {
class GeneratorSession;
}

namespace qel::tolvenar {

class ChoiceList;

class RollForDialog : public QDialog {
    Q_OBJECT

  public:
    RollForDialog(gen::RollForChoice& choice, const gen::GeneratorSession& session, QWidget* parent);

  public slots:
    void reject() override;

  private:
    void Render();

    gen::RollForChoice& choice_;
    const gen::GeneratorSession& session_;
    ChoiceList* lstForRace_;
    ChoiceList* lstForClass_;
    QPushButton* cmdDone_;
    QLabel* lblOdds_;
};

}  // namespace qel::tolvenar
