// The editor's writer: the version-2 layout, CRLF after every line, Windows-1252, written whole or
// not at all.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/editor_model.h"
#include "rules/result.h"

namespace qel {

// The three sentences of the save check, in the order name, race, class; empty when nothing is
// missing.
std::string MissingInformation(const EditorRules& rules);
// The same sentences one by one, each without its trailing blank.
std::vector<std::string> MissingInformationItems(const EditorRules& rules);

// Why a rules file cannot hold this text ("holds the character "龍", which a rules file cannot
// store", or a line break), or nothing when it can. The writer and every box that takes a name
// judge text by this one rule.
std::optional<std::string> WhyTextCannotBeStored(std::string_view utf8);

// The bytes of the file, or why the rules cannot be written (a count above 255, a character that
// Windows-1252 cannot hold, a line break inside a text), a CannotBuild problem. Runs no save check.
Result<std::string> BuildRulesFile(const EditorRules& rules);

// Checks that the rules can be saved, then writes them to path. Each program words a failure itself,
// by its kind; the problem's reason is
// - MissingInformation (no name, race or class): the sentences of MissingInformation();
// - CannotBuild (the rules do not fit a rules file): what does not fit ("there are 256 races; ...");
// - CannotWrite (the file could not be written): the system's reason ("the file is read-only"), which
//   may be empty.
Result<void> SaveGameSystem(const EditorRules& rules, const std::filesystem::path& path);

}  // namespace qel
