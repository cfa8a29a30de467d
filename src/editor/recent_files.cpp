#include "editor/recent_files.h"

#include <algorithm>

namespace qel::editor {

RecentFiles::RecentFiles(const std::vector<std::string>& paths) {
    // Added oldest first: each ends up where the list had it, a repeat where it first stood.
    for (auto path = paths.rbegin(); path != paths.rend(); ++path)
        if (!path->empty())
            Add(*path);
}

void RecentFiles::Add(const std::string& path) {
    Remove(path);
    paths_.insert(paths_.begin(), path);
    if (paths_.size() > kRecentFileLimit)
        paths_.pop_back();
}

void RecentFiles::Remove(const std::string& path) {
    paths_.erase(std::remove(paths_.begin(), paths_.end(), path), paths_.end());
}

}  // namespace qel::editor
