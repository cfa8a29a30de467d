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

using qel::test::MakeRace;

// A started editor holding a name, one race and two classes: enough to be saved.
EditorState SmallRulesState();

// Those rules as a rules file holds them.
std::string SmallRulesBytes();

// As Save As does: the file window confirmed name in folder, and that path became current.
void ConfirmFile(EditorState& state, const std::string& folder, const std::string& name);

}  // namespace qel::editor::testing
