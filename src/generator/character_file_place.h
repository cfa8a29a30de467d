// Where Tolvenar's file windows put a character file, what they propose to call it, and the
// words they use about it. The window only runs the file windows and message boxes.
#pragma once

#include <filesystem>
#include <string>

#include "generator/session.h"
#include "rules/message.h"

namespace qel::generator {

// The name a character file takes when the name box holds nothing a file can be named after.
inline constexpr const char* kUnnamedCharacterFile = "Character";
inline constexpr const char* kSaveCharacterTitle = "Save character";
inline constexpr const char* kOpenCharacterTitle = "Open character";
inline constexpr const char* kCharacterFileFilter = "Tolvenar characters (*.tolvenar)";

// The "Tolvenar" folder inside the documents folder the export folder falls back to: the first of
// the desktop's documents folder and Home/Documents that exists, else the home folder itself.
std::filesystem::path CharacterFolder(const StartupFolders& folders);

// "Maren.tolvenar" in the folder for the name box's text, "Character.tolvenar" when the text is
// empty or cannot name a file.
std::filesystem::path ProposedCharacterPath(const std::filesystem::path& folder, const std::string& nameText);

// True when the file name ends in the character file extension, in any letter case, as the
// desktop's file type recognises it.
bool HasCharacterExtension(const std::filesystem::path& path);

// The path with the extension added unless it already has it: a name typed without it still
// saves a file that opens as a character.
std::filesystem::path WithCharacterExtension(const std::filesystem::path& path);

// The question before a save replaces a file: Yes ("Replace") replaces it; Cancel is the default.
Message ReplaceCharacterFileQuestion(const std::filesystem::path& path);
// Why the shown character cannot be saved yet (no class chosen, say).
Message CharacterNotSavable(const std::string& reason);
// The reports of a save or an open that failed, with the reason.
Message CharacterSaveFailure(const std::filesystem::path& path, const std::string& reason);
Message CharacterOpenFailure(const std::filesystem::path& path, const std::string& reason);
// A recent file chosen that is no longer there; it leaves the list.
Message MissingRecentCharacterFile(const std::filesystem::path& path);

}  // namespace qel::generator
