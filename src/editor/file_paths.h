// Folder and file names as the editor keeps them: a folder always ends in a separator, so that
// the current file is simply folder plus name.
#pragma once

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

// The folder with a separator at its end.
std::string WithSeparator(std::string folder);

// A name typed into the save box can be used when it is not empty and names no other folder or
// drive: no separator of either kind and no colon.
bool FileNameAcceptable(std::string_view name);

// The name as it is saved: ".Qel" appended unless it already ends in ".qel" in any letter case.
std::string WithRulesExtension(std::string name);

}  // namespace qel::editor
