/*
 * Maintains the newest-first recent-files list and prunes it by the caller's existence test.
 */
#include "generator/recent_files.h"

#include <algorithm>

namespace qel::generator {

void AddRecentFile(std::vector<std::string>& recent, const std::string& path) {
    // Erasing first moves a listed path to the front instead of listing it twice.
    std::erase(recent, path);
    recent.insert(recent.begin(), path);
    if (recent.size() > kRecentFilesKept)
        recent.resize(kRecentFilesKept);
}

void DropMissingFiles(std::vector<std::string>& recent, const std::function<bool(const std::string&)>& exists) {
    std::erase_if(recent, [&](const std::string& path) { return !exists(path); });
}

}  // namespace qel::generator
