// frmGenerate's "Why not?" and the steps through the characters rolled in this run.
#include <QAction>
#include <QLineEdit>

#include "generator/ui/main_window.h"
#include "generator/ui/why_not_dialog.h"
#include "generator/why_not.h"
#include "ui/qt_text.h"

namespace qel::tolvenar {

void MainWindow::ShowWhyNot() {
    const GameSystem& rules = session_.ActiveRules();
    WhyNotDialog why(generator::WhyNotLines(rules, generator::ExplainWhyNot(rules, session_.CurrentCharacter())), this);
    dialogs_.RunDialog(why);
}

void MainWindow::ShowPreviousCharacter() {
    session_.ShowPreviousCharacter();
    Render();
}

void MainWindow::ShowNextCharacter() {
    session_.ShowNextCharacter();
    Render();
}

// Disabled at either end of the history.
void MainWindow::RenderHistoryItems() {
    previousCharacterItem_->setEnabled(session_.CanShowPreviousCharacter());
    nextCharacterItem_->setEnabled(session_.CanShowNextCharacter());
}

// The name box shows the session's text; set only when it differs, so typing keeps its cursor.
void MainWindow::RenderNameBox() {
    const QString name = ui::ToQt(session_.NameBoxText());
    if (nameBox_->text() != name)
        nameBox_->setText(name);
}

}  // namespace qel::tolvenar
