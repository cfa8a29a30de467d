/*
 * Lists the drive roots the choosers offer, finds which of them holds a folder, and keeps a combo
 * box of them that announces only the player's choices, never changes made by code.
 */
#include "ui/drive_list.h"

#include <QDir>
#include <QSignalBlocker>

namespace qel::ui {

QStringList DriveRoots() {
    QStringList drives;
    for (const QFileInfo& drive : QDir::drives())
        drives << QDir::cleanPath(drive.absoluteFilePath());
    const QString home = QDir::cleanPath(QDir::homePath());
    // The home folder becomes one more entry unless it already is one of the roots.
    if (!drives.contains(home))
        drives << home;
    return drives;
}

namespace {

bool FolderIsUnder(const QString& folder, const QString& root) {
    if (folder == root)
        return true;
    // The trailing slash stops a root such as /home/user from matching /home/username; a root that
    // already ends in one, such as /, is used as it is.
    QString prefix = root.endsWith('/') ? root : root + '/';
    return folder.startsWith(prefix);
}

}  // namespace

int DriveOfFolder(const QStringList& drives, const QString& folder) {
    const QString clean = QDir::cleanPath(folder);
    // With no match the first entry wins; among several matches the longest wins, so /home/user
    // beats / for /home/user/docs.
    int best = 0;
    qsizetype bestLength = -1;
    for (int i = 0; i < drives.size(); ++i) {
        if (FolderIsUnder(clean, drives[i]) && drives[i].size() > bestLength) {
            best = i;
            bestLength = drives[i].size();
        }
    }
    return best;
}

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
    addItems(DriveRoots());
    // activated, unlike currentIndexChanged, comes only from the player: a click in the popup or
    // an arrow key on the closed list.
    connect(this, &QComboBox::activated, this, [this] { emit DriveChosen(Drive()); });
}

void DriveList::ShowDriveOf(const QString& folder) {
    QStringList roots;
    for (int i = 0; i < count(); ++i)
        roots << itemText(i);
    QSignalBlocker quiet(this);
    setCurrentIndex(DriveOfFolder(roots, folder));
}

void DriveList::ShowDrive(const QString& root) {
    QSignalBlocker quiet(this);
    setCurrentIndex(findText(root));
}

}  // namespace qel::ui
