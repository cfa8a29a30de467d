#include "ui/dialog_service.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace qel::ui {
namespace {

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

}  // namespace

MessageAnswer QtDialogService::ShowMessage(QWidget* parent, const Message& message) {
    if (message.Beep)
        QApplication::beep();
    QMessageBox box(QMessageBox::NoIcon, ToQt(message.Title), ToQt(message.Text), ButtonsFor(message.Buttons), parent);
    box.setTextFormat(Qt::PlainText);
    // The underlying reason goes behind "Show Details...", under the message's own words.
    if (!message.Detail.empty())
        box.setDetailedText(ToQt(message.Detail));
    if (message.Buttons == MessageButtons::YesNoCancel)
        box.setEscapeButton(QMessageBox::Cancel);
    return AnswerFor(box.exec());
}

int QtDialogService::RunDialog(QDialog& dialog) {
    return dialog.exec();
}

QString QtDialogService::ChooseOpenFile(QWidget* parent, const QString& caption, const QString& folder,
                                        const QString& filter) {
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString QtDialogService::ChooseSaveFile(QWidget* parent, const QString& caption, const QString& folder,
                                        const QString& filter) {
    return QFileDialog::getSaveFileName(parent, caption, folder, filter);
}

QString QtDialogService::ChooseFolder(QWidget* parent, const QString& caption, const QString& folder) {
    return QFileDialog::getExistingDirectory(parent, caption, folder);
}

}  // namespace qel::ui
