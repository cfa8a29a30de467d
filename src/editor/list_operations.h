// Adding, duplicating and removing races and classes in the main window's lists, keeping every race's class
// list pointing at the right classes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "rules/message.h"

namespace qel::editor {

// Refuses a 256th race or class: indices pass through single bytes and a rules file holds no
// more than 255 of either.
std::optional<Message> CheckRoomForRace(const EditorRules& rules);
std::optional<Message> CheckRoomForClass(const EditorRules& rules);

// Adds a copy of the race at position selected at the end of the list, named "NAME (copy)" and
// allowing the same classes. A full list refuses it with the message Add gives; nothing happens
// when selected names no race.
std::optional<Message> DuplicateRace(EditorState& state, int selected);

// The same for a class. No race allows the copy until the user adds it to one: a copy that came
// with every race of the original would double those races' class lists without being asked for.
std::optional<Message> DuplicateClass(EditorState& state, int selected);

// Removes the race at position selected (nothing when it names no race); later races move up.
void RemoveRace(EditorState& state, int selected);

// Removes the class at position selected; later classes move up, and every race's class list
// loses the removed class and follows the renumbering.
void RemoveClass(EditorState& state, int selected);

// Drops the entries marked negative from every race's class list, moving the list's last entry
// into each freed place (the order changes, as the lists have always done).
void CompactRaceClassLists(EditorRules& rules);

// What the two list boxes show, in index order.
std::vector<std::string> RaceNames(const EditorRules& rules);
std::vector<std::string> ClassNames(const EditorRules& rules);

}  // namespace qel::editor
