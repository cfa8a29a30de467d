// The drives the folder choosers offer. On a system without drive letters they are the root folder
// and the home folder.
#pragma once

#include <QStringList>

namespace qel::tolvenar {

// The volumes the drive lists offer, each as the folder it opens.
QStringList DriveRoots();

// The drive of a folder: the last entry of DriveRoots() that holds it (the longest), else the first.
int DriveOfFolder(const QStringList& drives, const QString& folder);

}  // namespace qel::tolvenar
