/*
 * Wraps Qt's file-system model in three choosers: a drive combo box that reports a chosen root, a
 * folder list that opens folders and announces each change, and a file list filtered by one
 * pattern. The folder list records the open folder only after checking that it can be entered, and
 * the file list resolves names against the folder it last showed.
 */
#include "generator/ui/folder_lists.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QVBoxLayout>

#include "generator/ui/platform_folders.h"

namespace qel::tolvenar {

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
    for (const QString& root : DriveRoots())
        addItem(root);
    // Only a choice by the user (activated) emits DriveChosen; setting the index in code does not.
    connect(this, &QComboBox::activated, this, [this] { emit DriveChosen(Drive()); });
}

QString DriveList::Drive() const {
    return currentText();
}

void DriveList::ShowDriveOf(const QString& folder) {
    // The blocker silences every signal of the combo box until it goes out of scope.
    QSignalBlocker quiet(this);
    QStringList roots;
    for (int i = 0; i < count(); ++i)
        roots << itemText(i);
    setCurrentIndex(DriveOfFolder(roots, folder));
}

FolderList::FolderList(QWidget* parent)
    : QWidget(parent), model_(new QFileSystemModel(this)), path_(new QLabel(this)), view_(new QListView(this)) {
    // NoDot hides "." but keeps "..", which Activated opens to go up.
    model_->setFilter(QDir::AllDirs | QDir::NoDot | QDir::Hidden);
    model_->setReadOnly(true);
    view_->setModel(model_);
    path_->setTextFormat(Qt::PlainText);
    path_->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(path_);
    layout->addWidget(view_, 1);
    connect(view_, &QListView::doubleClicked, this, &FolderList::Activated);
    connect(view_, &QListView::activated, this, &FolderList::Activated);
}

bool FolderList::Open(const QString& folder) {
    // The path is made absolute and cleaned, so opening ".." from /a/b gives /a rather than
    // /a/b/..
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    QDir dir(clean);
    if (!dir.exists() || !dir.isReadable())
        return false;
    folder_ = clean;
    path_->setText(QDir::toNativeSeparators(clean));
    view_->setRootIndex(model_->setRootPath(clean));
    emit FolderChanged(folder_);
    return true;
}

void FolderList::Activated(const QModelIndex& index) {
    if (!index.isValid())
        return;
    Open(QDir(folder_).filePath(model_->fileName(index)));
}

FileList::FileList(const QString& pattern, QWidget* parent) : QListView(parent), model_(new QFileSystemModel(this)) {
    // Without QDir::CaseSensitive the pattern matches names whatever their case.
    model_->setFilter(QDir::Files | QDir::Hidden | QDir::System);
    model_->setNameFilters({pattern});
    // Files that do not match the pattern are hidden rather than shown disabled.
    model_->setNameFilterDisables(false);
    model_->setReadOnly(true);
    setModel(model_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListView::clicked, this, [this] { emit Clicked(); });
    connect(this, &QListView::doubleClicked, this, [this] { emit DoubleClicked(); });
}

void FileList::ShowFolder(const QString& folder) {
    folder_ = folder;
    clearSelection();
    setRootIndex(model_->setRootPath(folder));
}

QString FileList::SelectedName() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString() : model_->fileName(selected.first());
}

bool FileList::SelectName(const QString& name) {
    const QModelIndex index = model_->index(QDir(folder_).filePath(name));
    // A name outside the shown folder, or one the model has not loaded yet, is refused.
    if (!index.isValid() || index.parent() != rootIndex())
        return false;
    setCurrentIndex(index);
    emit Clicked();
    return true;
}

}  // namespace qel::tolvenar
