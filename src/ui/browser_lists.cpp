#include "ui/browser_lists.h"

#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QFileIconProvider>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

#include "ui/empty_list.h"

namespace qel::ui {

namespace {

constexpr int kPathRole = Qt::UserRole;

bool IsEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

}  // namespace

FolderList::FolderList(QWidget* parent) : SingleChoiceList(parent) {
    SayWhenEmpty(*this);
}

bool FolderList::Open(const QString& folder) {
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QFileInfo info(clean);
    // Listing a folder needs read permission, entering it execute permission.
    if (!info.isDir() || !info.isReadable() || !info.isExecutable())
        return false;
    const QString cameFrom = folder_;
    folder_ = clean;
    Fill(cameFrom);
    emit FolderOpened(folder_);
    return true;
}

// Going up highlights the folder just left, as file managers do; otherwise the first entry.
void FolderList::Fill(const QString& cameFrom) {
    clear();
    const QIcon icon = QFileIconProvider().icon(QFileIconProvider::Folder);
    auto add = [this, &icon](const QString& label, const QString& path) {
        auto* entry = new QListWidgetItem(icon, label, this);
        entry->setData(kPathRole, path);
    };
    const QDir open(folder_);
    QDir above(folder_);
    if (!open.isRoot() && above.cdUp())
        add("..", above.absolutePath());
    // Without QDir::Hidden, names beginning with a dot stay out, as on any Linux desktop. QDir lets
    // a link to a pipe through as a folder: isDir() keeps it out.
    const QFileInfoList folders = open.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& folder : folders)
        if (folder.isDir())
            add(folder.fileName(), folder.absoluteFilePath());
    if (count() == 0)
        return;
    int highlight = 0;
    for (int row = 0; row < count(); ++row)
        if (item(row)->text() != ".." && item(row)->data(kPathRole).toString() == cameFrom)
            highlight = row;
    setCurrentRow(highlight);
    scrollToItem(currentItem());
}

void FolderList::OpenEntry(const QListWidgetItem* entry) {
    if (entry == nullptr)
        return;
    if (!Open(entry->data(kPathRole).toString()))
        QApplication::beep();
}

// Only the double-click itself opens: the view's own doubleClicked and activated signals would
// both fire for it and open twice.
void FolderList::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        OpenEntry(itemAt(event->position().toPoint()));
    event->accept();
}

// Enter opens the highlighted folder and is used up here, so that it never also presses the
// dialog's default button and confirms a folder the player has not seen open.
void FolderList::keyPressEvent(QKeyEvent* event) {
    if (!IsEnter(event)) {
        SingleChoiceList::keyPressEvent(event);
        return;
    }
    OpenEntry(currentItem());
    event->accept();
}

FileList::FileList(const QString& pattern, QWidget* parent) : SingleChoiceList(parent), pattern_(pattern) {
    SayWhenEmpty(*this);
    connect(this, &QListWidget::itemSelectionChanged, this, &FileList::SelectionMoved);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (!choiceMadeByPress_ && selectionModel()->isSelected(index))
            ChosenAgain();
    });
}

void FileList::ShowFolder(const QString& folder) {
    folder_ = folder;
    QSignalBlocker quiet(this);
    clear();
    // Without QDir::Hidden and QDir::System: no dot-files, pipes, sockets or devices; isFile()
    // keeps out anything else that is not a regular file (a link to a pipe, say).
    const QFileInfoList files = QDir(folder).entryInfoList({pattern_}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files)
        if (file.isFile())
            addItem(file.fileName());
}

QString FileList::ChosenName() const {
    const QList<QListWidgetItem*> chosen = selectedItems();
    return chosen.isEmpty() ? QString() : chosen.first()->text();
}

void FileList::SelectionMoved() {
    const QString name = ChosenName();
    if (name.isEmpty())
        return;
    choiceMadeByPress_ = true;
    emit FileChosen(name);
}

void FileList::ChosenAgain() {
    const QString name = ChosenName();
    if (!name.isEmpty())
        emit FileChosen(name);
}

// A click on the file already chosen chooses it again (so that it can, say, replace a name typed
// since); a click that moves the choice has announced it already.
void FileList::mousePressEvent(QMouseEvent* event) {
    choiceMadeByPress_ = false;
    SingleChoiceList::mousePressEvent(event);
}

void FileList::mouseDoubleClickEvent(QMouseEvent* event) {
    const QListWidgetItem* entry = itemAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && entry != nullptr && entry->isSelected())
        emit FileDoubleClicked(entry->text());
    event->accept();
}

// Space on the file already chosen chooses it again, as a click on it does; the first arrow key
// in a list with nothing chosen chooses the highlighted file, as in every list.
void FileList::keyPressEvent(QKeyEvent* event) {
    const bool wasChosen = currentItem() != nullptr && currentItem()->isSelected();
    choiceMadeByPress_ = false;
    SingleChoiceList::keyPressEvent(event);
    if (event->key() == Qt::Key_Space && wasChosen && !choiceMadeByPress_)
        ChosenAgain();
}

}  // namespace qel::ui
