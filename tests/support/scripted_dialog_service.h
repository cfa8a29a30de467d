// The test double of DialogService: answers are queued before the action that asks for them, and
// every question is recorded. Nothing ever waits.
//
//   ScriptedDialogService dialogs;
//   dialogs.QueueAnswer(MessageAnswer::Yes);
//   dialogs.QueueDialog([](QDialog& d) { ...fill boxes, click buttons...; });
//   gui_input::Click(window, "cmdSave");   // a real mouse click (tests/support/gui_input.h)
//   EXPECT dialogs.Messages()...
//
// A dialog script runs while the dialog is shown (as exec() would show it); whatever the script
// leaves open is rejected afterwards, and RunDialog returns the dialog's result. Scripts may open
// further dialogs (a dialog's own buttons run through the same service), which take the next
// scripts in the queue.
#pragma once

#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "ui/dialog_service.h"

namespace qel::ui {

class ScriptedDialogService : public DialogService {
  public:
    using DialogScript = std::function<void(QDialog&)>;
    // Sets the printer up as a user would in the print dialog; returns whether Print was pressed.
    using PrinterScript = std::function<bool(QPrinter&)>;

    void QueueAnswer(MessageAnswer answer) { answers_.push_back(answer); }
    void QueueDialog(DialogScript script) { scripts_.push_back(std::move(script)); }
    // The path a file or folder choice returns; an empty string stands for Cancel.
    void QueueChoice(const QString& path) { choices_.push_back(path); }
    void QueuePrinter(PrinterScript script) { printers_.push_back(std::move(script)); }

    // Every message shown, in order.
    const std::vector<Message>& Messages() const { return messages_; }
    // The object names of the dialogs run, in order.
    const QStringList& DialogsRun() const { return dialogsRun_; }
    // The folder (or proposed file) every file or folder choice opened at, in order.
    const QStringList& ProposedPaths() const { return proposedPaths_; }
    // Who was to ask before replacing a file, for every save file choice, in order.
    const std::vector<ReplaceQuestion>& ReplaceQuestions() const { return replaceQuestions_; }
    // How many times the print dialog was asked for.
    int PrintDialogsShown() const { return printDialogsShown_; }
    // Questions that found no queued answer: a message box answered with its safest button (Ok,
    // No, Cancel), a dialog rejected, a file choice or a print dialog cancelled. A test expecting none checks this.
    int Unanswered() const { return unanswered_; }
    // Queued answers, scripts and choices nobody asked for.
    bool AllUsed() const { return answers_.empty() && scripts_.empty() && choices_.empty() && printers_.empty(); }

    MessageAnswer ShowMessage(QWidget* parent, const Message& message) override;
    int RunDialog(QDialog& dialog) override;
    QString ChooseOpenFile(QWidget* parent, const QString& caption, const QString& folder,
                           const QString& filter) override;
    QString ChooseSaveFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                           ReplaceQuestion replace = ReplaceQuestion::AskedByFileWindow) override;
    QString ChooseFolder(QWidget* parent, const QString& caption, const QString& folder) override;
    bool ChoosePrinter(QWidget* parent, QPrinter& printer) override;

  private:
    QString NextChoice(const QString& proposed);

    std::deque<MessageAnswer> answers_;
    std::deque<DialogScript> scripts_;
    std::deque<QString> choices_;
    std::deque<PrinterScript> printers_;
    QStringList proposedPaths_;
    std::vector<ReplaceQuestion> replaceQuestions_;
    int printDialogsShown_ = 0;
    std::vector<Message> messages_;
    QStringList dialogsRun_;
    int unanswered_ = 0;
};

}  // namespace qel::ui
