// The character files opened or saved most recently, most recent first, as the history file keeps
// them.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace qel::generator {

inline constexpr std::size_t kRecentFilesKept = 8;

// Puts the path first (moving it there if it is listed already); the oldest beyond kRecentFilesKept
// is forgotten.
void AddRecentFile(std::vector<std::string>& recent, const std::string& path);

// Forgets the files that no longer exist, by the caller's test (which alone touches the disk).
void DropMissingFiles(std::vector<std::string>& recent, const std::function<bool(const std::string&)>& exists);

}  // namespace qel::generator
