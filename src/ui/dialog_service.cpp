#include "ui/dialog_service.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QPrintDialog>

#include "ui/plain_file_icons.h"
#include "ui/qt_text.h"

namespace qel::ui {
namespace {

// Room for the icon and the close button desktops put into a title bar.
constexpr int kTitleBarButtonsWidth = 120;

QMessageBox::StandardButtons ButtonsFor(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MessageButtons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

MessageAnswer AnswerFor(int button) {
    switch (button) {
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        case QMessageBox::Cancel:
            return MessageAnswer::Cancel;
        default:
            return MessageAnswer::Ok;
    }
}

// A message box is as wide as its text needs, which can be narrower than its title; the desktop
// then cuts the title short. A strut in the box's grid keeps it wide enough for the whole title.
void MakeRoomForTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr)
        return;
    QFont titleFont = box.font();
    titleFont.setBold(true);  // many desktops draw captions in bold
    const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarButtonsWidth;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// The box wraps its text between words only, so a long path or name without a blank would make it
// wider than the screen. In a run of characters too long for a line, a zero-width space after
// each folder separator and after every kLongestRun characters lets the text wrap there; it reads
// the same, and shorter runs are left as they are.
QString WithBreaksInLongRuns(const QString& text) {
    constexpr int kLongestRun = 40;
    const QChar breakHere(0x200B);
    QString out;
    QString run;
    auto endRun = [&] {
        if (run.size() > kLongestRun) {
            int sinceBreak = 0;
            for (qsizetype i = 0; i < run.size(); ++i) {
                out += run[i];
                ++sinceBreak;
                const bool separator = run[i] == '/' || run[i] == '\\';
                if ((separator || sinceBreak >= kLongestRun) && !run[i].isHighSurrogate() && i + 1 < run.size()) {
                    out += breakHere;
                    sinceBreak = 0;
                }
            }
        } else {
            out += run;
        }
        run.clear();
    };
    for (const QChar c : text) {
        if (c.isSpace()) {
            endRun();
            out += c;
        } else {
            run += c;
        }
    }
    endRun();
    return out;
}

// A question whose answers are named for what they do; the renamed No, the way back, is the default
// and answers Esc.
void NameButtons(QMessageBox& box, const Message& message) {
    if (!message.YesText.empty() && box.button(QMessageBox::Yes) != nullptr)
        box.button(QMessageBox::Yes)->setText(ToQt(message.YesText));
    if (!message.NoText.empty() && box.button(QMessageBox::No) != nullptr) {
        box.button(QMessageBox::No)->setText(ToQt(message.NoText));
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
    }
}

// A typed name is completed from the file system; the completion must never read the files.
QString RunFileDialog(QFileDialog& dialog) {
    UsePlainFileIcons(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

}  // namespace

MessageAnswer QtDialogService::ShowMessage(QWidget* parent, const Message& message) {
    if (message.Beep)
        QApplication::beep();
    QMessageBox box(QMessageBox::NoIcon, ToQt(message.Title), WithBreaksInLongRuns(ToQt(message.Text)),
                    ButtonsFor(message.Buttons), parent);
    // Messages quote names from rules files and typed names: text, never markup.
    box.setTextFormat(Qt::PlainText);
    // The underlying reason goes behind "Show Details...", under the message's own words.
    if (!message.Detail.empty())
        box.setDetailedText(ToQt(message.Detail));
    if (message.Buttons == MessageButtons::YesNoCancel)
        box.setEscapeButton(QMessageBox::Cancel);
    NameButtons(box, message);
    // Enter presses the first button unless a renamed No is the default; said outright, a screen
    // reader can tell which one it is.
    if (box.defaultButton() == nullptr)
        box.setDefaultButton(message.Buttons == MessageButtons::Ok ? QMessageBox::Ok : QMessageBox::Yes);
    MakeRoomForTitle(box);
    if (parent != nullptr)
        box.setWindowModality(Qt::WindowModal);
    const int answer = box.exec();
    ReturnActivationToOwner(box);
    return AnswerFor(answer);
}

int QtDialogService::RunDialog(QDialog& dialog) {
    // Modal to its own window only, so the help window stays usable beside it.
    if (dialog.parentWidget() != nullptr)
        dialog.setWindowModality(Qt::WindowModal);
    const int result = dialog.exec();
    ReturnActivationToOwner(dialog);
    return result;
}

void ReturnActivationToOwner(const QWidget& closed) {
    QWidget* owner = closed.parentWidget() != nullptr ? closed.parentWidget()->window() : nullptr;
    if (owner == nullptr || !owner->isVisible())
        return;
    // Leave alone a window the player has gone to meanwhile, such as the help.
    QWidget* active = QApplication::activeWindow();
    if (active != nullptr && active != &closed && active->isVisible() && active != owner)
        return;
    owner->activateWindow();
}

QString QtDialogService::ChooseOpenFile(QWidget* parent, const QString& caption, const QString& folder,
                                        const QString& filter) {
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return RunFileDialog(dialog);
}

QString QtDialogService::ChooseSaveFile(QWidget* parent, const QString& caption, const QString& folder,
                                        const QString& filter, ReplaceQuestion replace) {
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Asked twice, the player would have to say Yes twice.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, replace == ReplaceQuestion::AskedByCaller);
    return RunFileDialog(dialog);
}

QString QtDialogService::ChooseFolder(QWidget* parent, const QString& caption, const QString& folder) {
    QFileDialog dialog(parent, caption, folder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return RunFileDialog(dialog);
}

bool QtDialogService::ChoosePrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    UsePlainFileIcons(dialog);
    PlainIconsForShownFileDialogs browseDialogs;
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace qel::ui
