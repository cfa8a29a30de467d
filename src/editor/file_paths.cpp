/*
 * Splits, joins and checks the folder and file names the editor works with. DecodePath and
 * SplitFilePath both cut at the last separator, so the folder keeps its trailing separator.
 * WithSeparator restores that form before a folder and a name are joined. FileNameRefusal judges a
 * name as it will be saved, by passing it through WithRulesExtension first.
 */
#include "editor/file_paths.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "rules/rules_format.h"

namespace qel::editor {

DecodedPath DecodePath(std::string_view commandLine) {
    // Only an enclosing pair of quotation marks is stripped: a line that is a single '"', or has
    // one at only one end, keeps it.
    if (commandLine.size() >= 2 && commandLine.front() == '"' && commandLine.back() == '"')
        commandLine = commandLine.substr(1, commandLine.size() - 2);
    // Either separator counts: "C:\games\rules.Qel" gives folder "C:\games\" and name "rules.Qel".
    std::size_t last = commandLine.find_last_of("/\\");
    if (last == std::string_view::npos)
        return {"", std::string(commandLine)};
    return {std::string(commandLine.substr(0, last + 1)), std::string(commandLine.substr(last + 1))};
}

DecodedPath SplitFilePath(std::string_view path) {
    std::size_t last = path.rfind(kPathSeparator);
    if (last == std::string_view::npos)
        return {"", std::string(path)};
    return {std::string(path.substr(0, last + 1)), std::string(path.substr(last + 1))};
}

std::string AbsoluteFilePath(const std::string& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // When the path cannot be made absolute, the input comes back unchanged rather than as an
    // empty text.
    if (error)
        return path;
    return absolute.lexically_normal().string();
}

std::string WithSeparator(std::string folder) {
    if (folder.empty() || folder.back() != kPathSeparator)
        folder += kPathSeparator;
    return folder;
}

std::optional<std::string> FileNameRefusal(std::string_view name) {
    if (name.empty())
        return std::string();
    if (name.find_first_of("\\/:") != std::string_view::npos)
        return "A file name cannot contain a slash, a backslash or a colon.";
    const std::string saved = WithRulesExtension(std::string(name));
    // The last four characters are the extension that WithRulesExtension guarantees. So "  .qel"
    // leaves a stem of two blanks and is refused, while ".qel" leaves an empty stem and falls to
    // the dot rule below.
    const std::string_view stem = std::string_view(saved).substr(0, saved.size() - 4);
    if (!stem.empty() && stem.find_first_not_of(" \t") == std::string_view::npos)
        return "A file name needs more than blanks.";
    if (saved.front() == '.')
        return "A name that begins with a dot makes a hidden file.";
    return std::nullopt;
}

std::string WithRulesExtension(std::string name) {
    // A name shorter than four characters is compared whole, so "abc" cannot match and gains the
    // extension; "x.QEL" lowers to ".qel" and is kept as typed.
    std::string ending = name.size() >= 4 ? name.substr(name.size() - 4) : name;
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ending != ".qel")
        name += kRulesFileExtension;
    return name;
}

}  // namespace qel::editor
