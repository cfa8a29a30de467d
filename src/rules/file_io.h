// Whole-file reading and all-or-nothing writing, shared by every file the suite touches.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "rules/result.h"

namespace qel {

// Files larger than this are refused rather than read: no rules, settings or export file of the
// suite comes near it.
inline constexpr std::uintmax_t kLargestReadableFile = std::uintmax_t{64} * 1024 * 1024;

// The most a preview reads while looking for a file's first lines: no rules file's first two
// lines come near it.
inline constexpr std::size_t kLargestPreviewHead = std::size_t{64} * 1024;

// Temporary files of a save, where they need a name, are named after this prefix plus six random characters, beside the
// file being saved. The leading dot hides them; no file list or export name ever matches them.
inline constexpr std::string_view kSaveTempPrefix = ".qel-save-";

// The bytes of a file, or why it cannot be read ("cannot open the file: No such file or directory";
// the caller names the file).
// Anything but a regular file (a folder, a named pipe, a device) is refused at once, without
// waiting for a writer at the other end.
Result<std::string> ReadWholeFile(const std::filesystem::path& path);

// The start of a regular file: bytes up to the end of its first lineCount lines (or of the file),
// never more than kLargestPreviewHead. Refuses what ReadWholeFile refuses, as quickly.
Result<std::string> ReadFirstLines(const std::filesystem::path& path, int lineCount);

// Writes bytes to a temporary file beside path and renames it over path, so that path ends up
// either wholly new or exactly as it was. The temporary file has no name until it is whole where
// the file system allows it, so even a killed save leaves nothing behind. A symbolic link is
// written through (the file it leads to is replaced, the link stays) as far as the system follows
// links: another user's link in a shared folder is refused (see ResolveSaveTarget). A read-only
// file is refused and kept; the new file keeps the old one's mode and, where allowed, its owner and
// group. A writable file in a folder that does not let the user replace it is written in place.
// A file beyond the process's size limit fails with "File too large" (SIGXFSZ is ignored). A
// failure is a CannotWrite problem with the system's reason, and leaves no temporary file.
Result<void> WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace qel
