/*
 * Answers each question a window puts to the dialog service from queues the test filled
 * beforehand, oldest first, and records every question so the test can inspect it afterwards.
 * Messages, dialogs, file or folder choices and print dialogs each have their own queue, but the
 * open, save and folder choices all share one through NextChoice. When a queue is empty the
 * question counts as unanswered and gets the most cautious reply.
 */
#include "scripted_dialog_service.h"

#include <QDialog>

namespace qel::ui {
namespace {

// Ok breaks out of the switch to the final return.
MessageAnswer SafestAnswer(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::YesNo:
            return MessageAnswer::No;
        case MessageButtons::YesNoCancel:
            return MessageAnswer::Cancel;
        case MessageButtons::Ok:
            break;
    }
    return MessageAnswer::Ok;
}

}  // namespace

MessageAnswer ScriptedDialogService::ShowMessage(QWidget*, const Message& message) {
    messages_.push_back(message);
    // An Ok-only message never takes a queued answer or counts as unanswered, so tests queue
    // answers only for real questions.
    if (message.Buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    if (answers_.empty()) {
        ++unanswered_;
        return SafestAnswer(message.Buttons);
    }
    MessageAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

int ScriptedDialogService::RunDialog(QDialog& dialog) {
    dialogsRun_ << dialog.objectName();
    // Rejected is set before anything runs, so a script that closes the dialog without accepting
    // it still reports Rejected.
    dialog.setResult(QDialog::Rejected);
    if (scripts_.empty()) {
        ++unanswered_;
        return QDialog::Rejected;
    }
    // The script leaves the queue before it runs, so dialogs it opens take the scripts after it.
    DialogScript script = std::move(scripts_.front());
    scripts_.pop_front();
    // Modal as the real service makes it: to its own window only.
    if (dialog.parentWidget() != nullptr)
        dialog.setWindowModality(Qt::WindowModal);
    dialog.show();
    script(dialog);
    if (dialog.isVisible())
        dialog.reject();
    ReturnActivationToOwner(dialog);
    return dialog.result();
}

QString ScriptedDialogService::NextChoice(const QString& proposed) {
    // The proposed path is recorded even when no choice is queued.
    proposedPaths_.append(proposed);
    if (choices_.empty()) {
        ++unanswered_;
        return {};
    }
    QString path = choices_.front();
    choices_.pop_front();
    return path;
}

QString ScriptedDialogService::ChooseOpenFile(QWidget*, const QString&, const QString& folder, const QString&) {
    return NextChoice(folder);
}

QString ScriptedDialogService::ChooseSaveFile(QWidget*, const QString&, const QString& folder, const QString&,
                                              ReplaceQuestion replace) {
    // Recorded before the choice, so a cancelled save still appears in ReplaceQuestions.
    replaceQuestions_.push_back(replace);
    return NextChoice(folder);
}

QString ScriptedDialogService::ChooseFolder(QWidget*, const QString&, const QString& folder) {
    return NextChoice(folder);
}

bool ScriptedDialogService::ChoosePrinter(QWidget*, QPrinter& printer) {
    ++printDialogsShown_;
    if (printers_.empty()) {
        ++unanswered_;
        return false;
    }
    PrinterScript script = std::move(printers_.front());
    printers_.pop_front();
    return script(printer);
}

}  // namespace qel::ui
