// Folder and file names as the editor keeps them: a folder always ends in a separator, so that
// the current file is simply folder plus name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qel::editor {

// Paths are built with this separator; the command line may use either this one or a backslash.
inline constexpr char kPathSeparator = '/';

struct DecodedPath {
    std::string Folder;    // up to and including the last separator; empty when there is none
    std::string FileName;  // the rest; empty when the line ends in a separator
};

// Splits the command line into folder and file name. Quotation marks around the whole line (as
// a shell or a file manager may leave them) are removed first.
DecodedPath DecodePath(std::string_view commandLine);

// Splits a path the editor built (a folder ending in the separator, then a name) back into the
// two; unlike the command line, a backslash here is part of a name.
DecodedPath SplitFilePath(std::string_view path);

// The path made absolute and free of "." and ".." steps, as the recent files list keeps it.
std::string AbsoluteFilePath(const std::string& path);

// The folder with a separator at its end.
std::string WithSeparator(std::string folder);

// Why a name typed into the save box cannot be used, or nothing when it can. It must name no
// other folder or drive (no separator of either kind, no colon), must be more than blanks before
// the extension, and must not begin with a dot: such a file is hidden, and the file window does
// not list it. An empty box is refused without a reason (the empty text): there is nothing to
// explain.
std::optional<std::string> FileNameRefusal(std::string_view name);

// The name as it is saved: ".Qel" appended unless it already ends in ".qel" in any letter case.
std::string WithRulesExtension(std::string name);

}  // namespace qel::editor
