// The main window's commands that came with its menu bar: New, Undo, Redo, Duplicate, the recent
// files, the Odds window and the help.
#include <QFileInfo>
#include <QKeyEvent>

#include "editor/list_operations.h"
#include "editor/load_save.h"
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

// File > New: after the question about unsaved work, the rules start over as at start-up.
void MainWindow::NewRules() {
    if (!OfferToSaveChanges())
        return;
    editor::StartNewRules(state_);
    ShowRules();
}

void MainWindow::Undo() {
    if (editor::UndoChange(state_))
        ShowRules();
}

void MainWindow::Redo() {
    if (editor::RedoChange(state_))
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

// A recent file is opened as Load Rules opens one, after the same question about unsaved changes.
// A file that is gone is dropped from the list once the user has been told.
void MainWindow::OpenRecent(const QString& path) {
    if (!OfferToSaveChanges())
        return;
    const QFileInfo file(path);
    if (std::optional<Message> message = editor::LoadNamedFile(
            state_, FromQt(file.absolutePath() + "/"), FromQt(file.fileName()), editor::LoadOrigin::FileDialog)) {
        dialogs_.ShowMessage(this, *message);
        if (!file.exists()) {
            recent_.Remove(FromQt(path));
            StoreRecentFiles(settings_, recent_);
            ShowRecentFiles();
        }
    } else {
        RememberCurrentFile();
    }
    ShowRules();
}

void MainWindow::RememberCurrentFile() {
    recent_.Add(FromQt(QFileInfo(ToQt(state_.CurrentFile())).absoluteFilePath()));
    StoreRecentFiles(settings_, recent_);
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
