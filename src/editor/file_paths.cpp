#include "editor/file_paths.h"

#include <algorithm>
#include <cctype>

#include "rules/rules_format.h"

namespace qel::editor {

DecodedPath DecodePath(std::string_view commandLine) {
    if (commandLine.size() >= 2 && commandLine.front() == '"' && commandLine.back() == '"')
        commandLine = commandLine.substr(1, commandLine.size() - 2);
    std::size_t last = commandLine.find_last_of("/\\");
    if (last == std::string_view::npos)
        return {"", std::string(commandLine)};
    return {std::string(commandLine.substr(0, last + 1)), std::string(commandLine.substr(last + 1))};
}

std::string WithSeparator(std::string folder) {
    if (folder.empty() || folder.back() != kPathSeparator)
        folder += kPathSeparator;
    return folder;
}

bool FileNameAcceptable(std::string_view name) {
    return !name.empty() && name.find_first_of("\\/:") == std::string_view::npos;
}

std::string WithRulesExtension(std::string name) {
    std::string ending = name.size() >= 4 ? name.substr(name.size() - 4) : name;
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ending != ".qel")
        name += kRulesFileExtension;
    return name;
}

}  // namespace qel::editor
