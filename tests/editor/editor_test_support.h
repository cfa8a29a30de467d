// Small fixtures shared by the editor engine's tests.
#pragma once

#include <filesystem>
#include <string>

#include "editor/editor_state.h"
#include "rules_fixtures.h"

namespace qel::editor::testing {

using TempFolder = qel::test::TempFolder;

// A class with the given name and otherwise the new-class defaults of the class dialog.
EditorClass MakeClass(const std::string& name);

// A race with the given name allowing the given classes, in order.
EditorRace MakeRace(const std::string& name, std::vector<std::int16_t> classes);

// A started editor holding a name, one race and two classes: enough to be saved.
EditorState SmallRulesState();

}  // namespace qel::editor::testing
