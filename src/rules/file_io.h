// Whole-file reading and all-or-nothing writing, shared by every file the suite touches.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "rules/read_error.h"

namespace qel {

// Files larger than this are refused rather than read: no rules, settings or export file of the
// suite comes near it.
inline constexpr std::uintmax_t kLargestReadableFile = 64u * 1024 * 1024;

// The bytes of a file, or why it cannot be read ("cannot open ...: No such file or directory").
ReadResult<std::string> ReadWholeFile(const std::filesystem::path& path);

// Writes bytes to a temporary file beside path and renames it over path, so that path ends up
// either wholly new or exactly as it was. Returns the reason on failure, nothing on success.
std::optional<std::string> WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace qel
