/*
 * Hands file dialogs, their models and their completers one shared provider that names entries
 * from the file information alone, and an application-wide event filter applies it to each file
 * dialog as it is shown.
 */
#include "ui/plain_file_icons.h"

#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QFileSystemModel>

namespace qel::ui {
namespace {

// A completer may hold a model that is not the object's child.
void SetOnModel(QAbstractItemModel* model) {
    // Completers that hold any other kind of model are left as they are.
    if (auto* files = qobject_cast<QFileSystemModel*>(model))
        files->setIconProvider(&SharedPlainFileIcons());
}

}  // namespace

// The kind of entry comes from the information the model already holds (one stat), never from
// the file's contents.
QIcon PlainFileIcons::icon(const QFileInfo& info) const {
    if (info.isRoot())
        return icon(Drive);
    return icon(info.isDir() ? Folder : File);
}

QString PlainFileIcons::type(const QFileInfo& info) const {
    if (info.isRoot())
        return QStringLiteral("Drive");
    if (info.isDir())
        return QStringLiteral("Folder");
    const QString suffix = info.suffix();
    // "map.png" gives "PNG File", while "README" has no suffix and gives "File".
    return suffix.isEmpty() ? QStringLiteral("File") : suffix.toUpper() + QStringLiteral(" File");
}

PlainFileIcons& SharedPlainFileIcons() {
    // Built on the first call and kept until the program ends, so every model can keep its
    // pointer.
    static PlainFileIcons provider;
    return provider;
}

void UsePlainFileIcons(QObject& dialog) {
    PlainFileIcons* provider = &SharedPlainFileIcons();
    if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
        files->setOption(QFileDialog::DontUseCustomDirectoryIcons);
        files->setIconProvider(provider);
    }
    // findChildren searches recursively, so it reaches models nested at any depth.
    for (QFileSystemModel* model : dialog.findChildren<QFileSystemModel*>())
        model->setIconProvider(provider);
    for (QCompleter* completer : dialog.findChildren<QCompleter*>())
        SetOnModel(completer->model());
}

PlainIconsForShownFileDialogs::PlainIconsForShownFileDialogs() {
    qApp->installEventFilter(this);
}

PlainIconsForShownFileDialogs::~PlainIconsForShownFileDialogs() {
    qApp->removeEventFilter(this);
}

bool PlainIconsForShownFileDialogs::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && qobject_cast<QFileDialog*>(watched) != nullptr)
        UsePlainFileIcons(*watched);
    // Returning false lets the Show event reach the dialog as usual.
    return false;
}

}  // namespace qel::ui
