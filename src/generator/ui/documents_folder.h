// The desktop's documents folder, which the engine falls back from when it does not exist.
#pragma once

#include <filesystem>

namespace qel::tolvenar {

// The documents folder as the desktop defines it (~/.config/user-dirs.dirs, where it may carry a
// localised name such as ~/Dokumente), whether or not it exists.
std::filesystem::path DesktopDocumentsFolder();

}  // namespace qel::tolvenar
