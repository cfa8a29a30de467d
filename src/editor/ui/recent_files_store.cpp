/*
 * Keeps the recent-file list as a string list under a single settings key, converting each path
 * between QString and std::string. With a null settings pointer, loading gives an empty list and
 * storing does nothing.
 */
#include "editor/ui/recent_files_store.h"

#include <QSettings>
#include <QStringList>

namespace qel::quillorn {
namespace {

const char kRecentFilesKey[] = "RecentFiles";

}  // namespace

editor::RecentFiles LoadRecentFiles(QSettings* settings) {
    if (settings == nullptr)
        return editor::RecentFiles();
    std::vector<std::string> paths;
    // A missing key reads as an empty variant, whose string list is empty, so the list starts
    // empty.
    for (const QString& path : settings->value(kRecentFilesKey).toStringList())
        paths.push_back(path.toStdString());
    return editor::RecentFiles(paths);
}

void StoreRecentFiles(QSettings* settings, const editor::RecentFiles& recent) {
    if (settings == nullptr)
        return;
    QStringList paths;
    for (const std::string& path : recent.Paths())
        paths << QString::fromStdString(path);
    settings->setValue(kRecentFilesKey, paths);
    // sync writes the list to permanent storage at once.
    settings->sync();
}

}  // namespace qel::quillorn
