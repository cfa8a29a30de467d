// The icons and type names the standard file and print dialogs show beside file names, told from
// the name and the kind of entry alone. Qt's own providers read the first bytes of a file without
// an extension to guess its type; in a folder such as /proc that read can wait for ever (a
// message queue, a pipe), and the dialog then never comes back.
#pragma once

#include <QAbstractFileIconProvider>
#include <QObject>

namespace qel::ui {

class PlainFileIcons : public QAbstractFileIconProvider {
  public:
    using QAbstractFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};

// One provider for every dialog: it holds nothing, so the models' background threads can share it.
PlainFileIcons& SharedPlainFileIcons();

// Gives every file-system model under the object (a file dialog's list and its name completer, the
// print dialog's file-name completer) the plain provider, and a file dialog plain folder icons too.
void UsePlainFileIcons(QObject& dialog);

// While it lives, every file dialog that is shown (such as the one the print dialog's "..." button
// opens on its own) gets the plain provider as it appears.
class PlainIconsForShownFileDialogs : public QObject {
  public:
    PlainIconsForShownFileDialogs();
    ~PlainIconsForShownFileDialogs() override;
    PlainIconsForShownFileDialogs(const PlainIconsForShownFileDialogs&) = delete;
    PlainIconsForShownFileDialogs& operator=(const PlainIconsForShownFileDialogs&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace qel::ui
