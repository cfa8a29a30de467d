/*
 * Lists the folder roots offered as drives and finds which of them holds a given folder, comparing
 * cleaned paths throughout, and gives the desktop's documents folder as a filesystem path.
 */
#include "generator/ui/platform_folders.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace qel::tolvenar {

QStringList DriveRoots() {
    QStringList drives;
    for (const QFileInfo& drive : QDir::drives())
        drives << QDir::cleanPath(drive.absoluteFilePath());
    const QString home = QDir::cleanPath(QDir::homePath());
    // The home folder is added unless a drive root already equals it.
    if (!drives.contains(home))
        drives << home;
    return drives;
}

namespace {

bool FolderIsUnder(const QString& folder, const QString& root) {
    if (folder == root)
        return true;
    // The added slash keeps /home/ab from counting as being under /home/a; a root that already
    // ends in "/", such as "/", is used as it stands.
    QString prefix = root.endsWith('/') ? root : root + '/';
    return folder.startsWith(prefix);
}

}  // namespace

int DriveOfFolder(const QStringList& drives, const QString& folder) {
    const QString clean = QDir::cleanPath(folder);
    int best = 0;
    int bestLength = -1;
    for (int i = 0; i < drives.size(); ++i) {
        // The longest matching root wins, so /home/user/docs picks /home/user over /; with no
        // match, index 0 is returned.
        if (FolderIsUnder(clean, drives[i]) && drives[i].size() > bestLength) {
            best = i;
            bestLength = static_cast<int>(drives[i].size());
        }
    }
    return best;
}

std::filesystem::path DesktopDocumentsFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return std::filesystem::path(QFile::encodeName(folder).toStdString());
}

}  // namespace qel::tolvenar
