// The files the user opened or saved last, newest first, for File > Open Recent. Kept by the
// window in the desktop's settings, never in a rules file.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace qel::editor {

inline constexpr std::size_t kRecentFileLimit = 8;

class RecentFiles {
  public:
    // The list as the settings held it: empty entries and repeats are dropped, and only the first
    // kRecentFileLimit are kept (the settings may have been edited by hand).
    explicit RecentFiles(const std::vector<std::string>& paths = {});

    // The file was opened or saved: it moves to the top, and the oldest beyond the limit goes.
    void Add(const std::string& path);

    // The file can no longer be opened.
    void Remove(const std::string& path);

    const std::vector<std::string>& Paths() const { return paths_; }

  private:
    std::vector<std::string> paths_;
};

}  // namespace qel::editor
