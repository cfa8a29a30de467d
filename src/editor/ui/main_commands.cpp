// The main window's commands that came with its menu bar (New, Undo, Redo, Duplicate, the recent
// files, the Odds window and the help) and its part as the file commands' host.
#include <QKeyEvent>

#include "editor/list_operations.h"
#include "editor/load_save.h"
#include "editor/ui/files_dialog.h"
#include "editor/ui/main_window.h"
#include "editor/ui/odds_dialog.h"
#include "editor/ui/recent_files_store.h"
#include "editor/ui/widget_kit.h"
#include "ui/help_viewer.h"

namespace qel::quillorn {
namespace {

bool IsUndoOrRedo(const QKeyEvent& key) {
    return key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo) ||
           key.keyCombination() == QKeyCombination(Qt::CTRL | Qt::Key_Y);
}

}  // namespace

void MainWindow::NewRules() {
    if (files_.StartNewRules())
        ShowRules();
    ShowTitle();  // a save the question led to names the file
}

void MainWindow::Undo() {
    if (state_.Undo())
        ShowRules();
}

void MainWindow::Redo() {
    if (state_.Redo())
        ShowRules();
}

// Duplicates the selected entry of the list; the copy is added last and selected, so that the
// user sees where it went. A full list refuses with the message Add gives.
void MainWindow::Duplicate(SingleChoiceList* list) {
    if (list == nullptr || list->SelectedRow() < 0)
        return;
    const bool isRaces = list == races_;
    std::optional<Message> refusal = isRaces ? editor::DuplicateRace(state_, list->SelectedRow())
                                             : editor::DuplicateClass(state_, list->SelectedRow());
    if (refusal) {
        dialogs_.ShowMessage(this, *refusal);
        return;
    }
    list->ShowNames(isRaces ? editor::RaceNames(state_.Rules) : editor::ClassNames(state_.Rules));
    list->setCurrentRow(list->count() - 1, QItemSelectionModel::ClearAndSelect);
    AfterChange();
}

void MainWindow::ShowOdds() {
    OddsDialog dialog(state_.Rules, this);
    dialogs_.RunDialog(dialog);
}

void MainWindow::ShowHelp(int topic) {
    if (help_ != nullptr)
        help_->ShowTopic(topic, this);
}

void MainWindow::OpenRecent(const std::string& path) {
    if (files_.OpenRecent(path))
        ShowRules();
    ShowTitle();
}

// Each question shows over the window as it stands, its title naming the current file.
MessageAnswer MainWindow::Ask(const Message& message) {
    ShowTitle();
    return dialogs_.ShowMessage(this, message);
}

std::optional<std::string> MainWindow::ChooseFile(editor::FileDialogMode mode) {
    FilesDialog dialog(mode, startFolder_, this);
    if (dialogs_.RunDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.ChosenPath();
}

void MainWindow::RecentFilesChanged(const editor::RecentFiles& recent) {
    StoreRecentFiles(settings_, recent);
    ShowRecentFiles();
}

// The name box would undo its own typing on Ctrl+Z and leave the rules behind; it lets the keys
// go to the window's Undo and Redo instead. The lists report which of them had the focus last.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == races_ || watched == classes_) && event->type() == QEvent::FocusIn)
        lastList_ = static_cast<SingleChoiceList*>(watched);
    if (watched == systemName_ && event->type() == QEvent::ShortcutOverride &&
        IsUndoOrRedo(*static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace qel::quillorn
