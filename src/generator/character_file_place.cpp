#include "generator/character_file_place.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "generator/character_file.h"
#include "generator/messages.h"

namespace qel::generator {
namespace {

namespace fs = std::filesystem;

bool IsFolder(const fs::path& path) {
    std::error_code error;
    return !path.empty() && fs::is_directory(path, error);
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

fs::path CharacterFolder(const StartupFolders& folders) {
    for (const fs::path& candidate : {folders.Documents, folders.Home / "Documents"}) {
        if (IsFolder(candidate))
            return candidate / "Tolvenar";
    }
    return folders.Home / "Tolvenar";
}

fs::path ProposedCharacterPath(const fs::path& folder, const std::string& nameText) {
    // Blanks alone would make a file nobody could find by its name.
    const bool blank = nameText.find_first_not_of(" \t") == std::string::npos;
    Result<fs::path> named = CharacterFilePath(folder, nameText);
    if (!blank && named)
        return named.Value();
    return folder / (std::string(kUnnamedCharacterFile) + std::string(kCharacterFileExtension));
}

bool HasCharacterExtension(const fs::path& path) {
    const std::string name = path.filename().string();
    return name.size() > kCharacterFileExtension.size() &&
           EqualIgnoringCase(std::string_view(name).substr(name.size() - kCharacterFileExtension.size()),
                             kCharacterFileExtension);
}

fs::path WithCharacterExtension(const fs::path& path) {
    if (HasCharacterExtension(path))
        return path;
    fs::path extended = path;
    extended += std::string(kCharacterFileExtension);
    return extended;
}

Message ReplaceCharacterFileQuestion(const fs::path& path) {
    Message question = MakeMessage(path.string() + " already exists.\nDo you want to replace it?", kSaveCharacterTitle,
                                   MessageButtons::YesNo);
    // Named for what they do; the way back is the default, so that Enter replaces nothing.
    question.YesText = "Replace";
    question.NoText = "Cancel";
    return question;
}

// The reason is the point of these reports, so it stands in the text rather than behind "Show
// Details...". An open is refused in the words the session uses for a file that does not fit its
// rules.
Message CharacterNotSavable(const std::string& reason) {
    return MakeMessage("The character cannot be saved yet:\n" + reason, kSaveCharacterTitle, MessageButtons::Ok, true);
}

Message CharacterSaveFailure(const fs::path& path, const std::string& reason) {
    return MakeMessage("Could not save the character to " + path.string() + ":\n" + reason, kSaveCharacterTitle,
                       MessageButtons::Ok, true);
}

Message CharacterOpenFailure(const fs::path& path, const std::string& reason) {
    return MakeMessage(path.string() + " cannot be opened: " + reason, kOpenCharacterTitle, MessageButtons::Ok, true);
}

Message MissingRecentCharacterFile(const fs::path& path) {
    return MakeMessage(path.string() + " no longer exists.\nIt has been taken off the list of recent characters.",
                       kOpenCharacterTitle, MessageButtons::Ok, true);
}

}  // namespace qel::generator
