/*
 * Builds a chooser's drive list, folder list, optional file list and path label as children of one
 * parent, and wires them together. A chosen drive is opened in the folder list; each folder that
 * list opens moves the drive list to its drive, updates the path label and the file list, and is
 * then passed on as FolderOpened. Start is called once the pieces are laid out: it opens the first
 * folder and remembers the drive shown, which DriveFailure::ShowOpeningDrive later returns to.
 */
#include "ui/file_browser.h"

#include <QDir>

#include "ui/browser_lists.h"
#include "ui/drive_list.h"

namespace qel::ui {

PathLabel::PathLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

void PathLabel::ShowPath(const QString& path) {
    path_ = path;
    setToolTip(path);
    Elide();
}

QSize PathLabel::sizeHint() const {
    // The preferred size equals the minimum of eight average characters, so the layout never
    // widens the dialog to fit a long path.
    return minimumSizeHint();
}

QSize PathLabel::minimumSizeHint() const {
    return {fontMetrics().averageCharWidth() * 8, QLabel::minimumSizeHint().height()};
}

void PathLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Elide();
}

void PathLabel::Elide() {
    // Elided afresh from the whole path kept in path_ at every resize, so widening the label
    // brings back text cut off earlier.
    setText(fontMetrics().elidedText(path_, Qt::ElideMiddle, contentsRect().width()));
}

FileBrowser::FileBrowser(QWidget* parent, const QString& filePattern, DriveFailure onFailure)
    : QObject(parent),
      onFailure_(onFailure),
      drives_(new DriveList(parent)),
      folders_(new FolderList(parent)),
      path_(new PathLabel(parent)) {
    drives_->setObjectName("Drive1");
    folders_->setObjectName("Dir1");
    path_->setObjectName("lblFolder");
    if (!filePattern.isEmpty()) {
        files_ = new FileList(filePattern, parent);
        files_->setObjectName("File1");
    }
    connect(drives_, &DriveList::DriveChosen, this, &FileBrowser::DriveChosen);
    connect(folders_, &FolderList::FolderOpened, this, &FileBrowser::FolderShown);
}

void FileBrowser::Start(const QString& folder) {
    if (!folders_->Open(folder))
        folders_->Open(QDir::homePath());
    openingDrive_ = drives_->Drive();
}

QString FileBrowser::Folder() const {
    return folders_->Folder();
}

QString FileBrowser::FolderWithSeparator() const {
    QString folder = QDir::toNativeSeparators(Folder());
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    return folder;
}

void FileBrowser::DriveChosen(const QString& root) {
    if (folders_->Open(root))
        return;
    // No message: the list simply shows a drive that can be read again.
    if (onFailure_ == DriveFailure::ShowOpeningDrive)
        drives_->ShowDrive(openingDrive_);
    else
        drives_->ShowDriveOf(Folder());
}

void FileBrowser::FolderShown(const QString& folder) {
    drives_->ShowDriveOf(folder);
    path_->ShowPath(QDir::toNativeSeparators(folder));
    if (files_ != nullptr)
        files_->ShowFolder(folder);
    emit FolderOpened(folder);
}

}  // namespace qel::ui
