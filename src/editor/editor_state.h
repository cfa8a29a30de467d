// The one editor state of a Quillorn run: the rules being edited, the standard names and tables
// the reset buttons go back to, the file the rules came from or go to, and whether anything has
// changed since the last load or save.
#pragma once

#include <cstdint>
#include <string>

#include "rules/editor_model.h"

namespace qel::editor {

// The names, tables and selectors a fresh rules set starts with; never changed after start-up.
struct EditorDefaults {
    Terminology Names;
    ModifierTables Tables;
    std::int16_t WhichDex = 1;
    std::int16_t WhichInt = 3;
};

EditorDefaults BuildEditorDefaults();

struct EditorState {
    EditorRules Rules;
    EditorDefaults Defaults;
    std::string CurrentFolder;    // ends in a path separator; empty until a file is named
    std::string CurrentFileName;  // empty until a file is named
    bool Modified = false;        // the rules differ from what was last loaded or saved

    std::string CurrentFile() const { return CurrentFolder + CurrentFileName; }
};

// The state at start-up: default names and tables, no name, no races, no classes, no file.
EditorState StartEditor();

// Copies the default saving-throw, ability and thief-skill names into the current rules.
void RestoreDefaultNames(EditorState& state);

// Copies the default selectors and both default tables into the current rules.
void RestoreDefaultModifiers(EditorState& state);

// The name box's text becomes the rules' name; a real change marks the rules modified.
void SetSystemName(EditorState& state, const std::string& name);

}  // namespace qel::editor
