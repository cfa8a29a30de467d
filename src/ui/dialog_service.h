// Every modal thing a window shows goes through a DialogService: message boxes, the programs' own
// modal dialogs, and the standard file and folder choices. Production code uses QtDialogService;
// tests use ScriptedDialogService (tests/support), which answers from a queue and
// records what was asked, so that no test ever waits for a person.
//
// A window receives its service as a reference from whoever creates it (main() or a test) and
// hands the same reference on to the dialogs it opens.
#pragma once

#include <QString>

#include "rules/message.h"

class QDialog;
class QPrinter;
class QWidget;

namespace qel::ui {

// Who asks before a save replaces a file that is there already: the file window, over the name
// chosen in it, or the caller, which may still add an extension the player left out and so alone
// knows the final name.
enum class ReplaceQuestion { AskedByFileWindow, AskedByCaller };

class DialogService {
  public:
    virtual ~DialogService() = default;

    // Shows the message modally (text, title, its buttons, no icon; the system beep first when
    // message.Beep) and returns the button pressed. A non-empty Detail is shown under the text.
    virtual MessageAnswer ShowMessage(QWidget* parent, const Message& message) = 0;

    // Runs an already built dialog modally and returns its result (QDialog::Accepted or
    // QDialog::Rejected), as QDialog::exec() does.
    virtual int RunDialog(QDialog& dialog) = 0;

    // The standard choices; each returns the chosen path, or an empty string when cancelled.
    virtual QString ChooseOpenFile(QWidget* parent, const QString& caption, const QString& folder,
                                   const QString& filter) = 0;
    virtual QString ChooseSaveFile(QWidget* parent, const QString& caption, const QString& folder,
                                   const QString& filter,
                                   ReplaceQuestion replace = ReplaceQuestion::AskedByFileWindow) = 0;
    virtual QString ChooseFolder(QWidget* parent, const QString& caption, const QString& folder) = 0;

    // The standard print dialog over the printer (whose page layout is set): true when the user
    // chose to print, with the printer set up as chosen.
    virtual bool ChoosePrinter(QWidget* parent, QPrinter& printer) = 0;
};

// The service of the real programs: QMessageBox, QDialog::exec() and QFileDialog.
class QtDialogService : public DialogService {
  public:
    MessageAnswer ShowMessage(QWidget* parent, const Message& message) override;
    int RunDialog(QDialog& dialog) override;
    QString ChooseOpenFile(QWidget* parent, const QString& caption, const QString& folder,
                           const QString& filter) override;
    QString ChooseSaveFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                           ReplaceQuestion replace = ReplaceQuestion::AskedByFileWindow) override;
    QString ChooseFolder(QWidget* parent, const QString& caption, const QString& folder) override;
    bool ChoosePrinter(QWidget* parent, QPrinter& printer) override;
};

// After a modal window has closed: its owner's window becomes the active window again, so that it
// takes keys at once. A window closed while another was open over it (a message box answering for a
// dialog that then closes) otherwise leaves no window of the program active.
void ReturnActivationToOwner(const QWidget& closed);

}  // namespace qel::ui
