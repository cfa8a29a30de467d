// The platform's folders: the drives the folder choosers offer (on a system without drive letters
// the root folder and the home folder) and the desktop's documents folder.
#pragma once

#include <QStringList>
#include <filesystem>

namespace qel::tolvenar {

// The volumes the drive lists offer, each as the folder it opens.
QStringList DriveRoots();

// The drive of a folder: the last entry of DriveRoots() that holds it (the longest), else the first.
int DriveOfFolder(const QStringList& drives, const QString& folder);

// The documents folder as the desktop defines it (~/.config/user-dirs.dirs, where it may carry a
// localised name such as ~/Dokumente), whether or not it exists: the engine falls back from it.
std::filesystem::path DesktopDocumentsFolder();

}  // namespace qel::tolvenar
