// frmGenerate's commands: each one runs the engine (or a dialog over it) and renders the result.
#include <QLineEdit>

#include "generator/messages.h"
#include "generator/ui/about_box.h"
#include "generator/ui/character_file_actions.h"
#include "generator/ui/details_dialog.h"
#include "generator/ui/export_folder_dialog.h"
#include "generator/ui/help_key.h"
#include "generator/ui/main_window.h"
#include "generator/ui/system_dialog.h"
#include "sheet/details_text.h"

#include "ui/qt_text.h"

namespace qel::tolvenar {

void MainWindow::Reroll() {
    session_.Reroll();
    Render();
}

void MainWindow::ExportCharacter() {
    Message report = session_.ExportCharacter(nameBox_->text().toStdString());
    host_.ShowMessage(report);
}

bool MainWindow::OpenCharacterFile(const std::filesystem::path& path) {
    return characterFiles_->OpenFile(path);
}

void MainWindow::ShowDetails() {
    const Character& character = session_.CurrentCharacter();
    Result<sheet::CharacterSheet> built =
        sheet::BuildCharacterSheet(session_.ActiveRules(), character, session_.FiguresOf(character.ClassIndex));
    if (!built) {
        // A custom rules set can leave a score without a table row; say so rather than show half a sheet.
        host_.ShowMessage(sheet::DetailsRefusal(built.Error().Reason));
        return;
    }
    DetailsDialog details(sheet::DetailsText(session_.ActiveRules(), built.Value()), this);
    dialogs_.RunDialog(details);
    // Opened once the window has gone, so the help comes out in front.
    if (details.HelpAsked())
        PressHelpKey(&details);
}

void MainWindow::Modify() {
    session_.Modify();
    Render();
}

void MainWindow::ChooseRollingMethod() {
    session_.ChooseRollingMethod();
    Render();
}

void MainWindow::LoadDefault() {
    session_.LoadDefault();
    Render();
}

void MainWindow::LoadCustomRules() {
    SystemDialog chooser(session_.RulesFolder(), this);
    if (dialogs_.RunDialog(chooser) == QDialog::Accepted) {
        session_.LoadSystem(chooser.ChosenFile());
        session_.SetRulesFolder(chooser.Folder());
    }
    Render();
}

void MainWindow::ChooseExportFolder() {
    ExportFolderDialog chooser(ui::ToQt(session_.ExportFolder()), this);
    if (dialogs_.RunDialog(chooser) == QDialog::Accepted)
        session_.SetExportFolder(chooser.Folder().toStdString());
}

void MainWindow::ChooseColours() {
    session_.ChooseColours();
}

void MainWindow::ShowAbout() {
    AboutBox about(this);
    dialogs_.RunDialog(about);
}

void MainWindow::ReadHelp() {
    PressHelpKey(this);
}

}  // namespace qel::tolvenar
