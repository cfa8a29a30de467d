// What the first two lines of a file say about it, for the windows in which the user picks a rules
// file: the name of its rules set, or why it cannot be one. Whether the whole file reads is found
// out only when it is loaded. Each program words the outcome in its own way.
#pragma once

#include <filesystem>
#include <string>

namespace qel {

enum class PreviewKind {
    RulesName,         // the first line names a version; Text is the second line, the rules-set name (UTF-8)
    UnknownFirstLine,  // the first line names neither version; Text is that line as its bytes stand
    Unreadable,        // no first line, or no second line after a version line, or the file cannot be read
};

struct RulesFilePreview {
    PreviewKind Kind = PreviewKind::Unreadable;
    std::string Text;
};

// Reads no more than the first two lines of a regular file; anything else (a folder, a named pipe)
// is unreadable at once.
RulesFilePreview PreviewRulesFile(const std::filesystem::path& path);

}  // namespace qel
