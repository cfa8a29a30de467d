/*
 * Changes the race and class lists held in the editor state, and returns a Message only when a
 * list is full. Duplicating or removing at a valid position calls MarkModified; an invalid
 * position leaves the rules and the mark alone. Removing a class renumbers the class indices
 * stored in each race, then compacts those lists.
 */
#include "editor/list_operations.h"

#include <utility>

namespace qel::editor {
namespace {

std::optional<Message> CheckRoom(int count, const std::string& what) {
    // Room remains while the count is below kEditorListLimit; at the limit the duplicate is
    // refused.
    if (count < kEditorListLimit)
        return std::nullopt;
    return Message{"A rules set holds at most 255 " + what + "; remove one before adding another.", "Too many " + what,
                   MessageButtons::Ok, true, ""};
}

template <class Record>
bool ValidPosition(const std::vector<Record>& records, int position) {
    return position >= 0 && position < static_cast<int>(records.size());
}

template <class Record>
bool EraseAt(std::vector<Record>& records, int position) {
    if (!ValidPosition(records, position))
        return false;
    records.erase(records.begin() + position);
    return true;
}

template <class Record>
void AppendCopy(EditorState& state, std::vector<Record>& records, int position) {
    // The record is copied by value before push_back, which may reallocate the vector and would
    // leave a reference into it dangling.
    Record copy = records[static_cast<std::size_t>(position)];
    copy.Name += " (copy)";
    records.push_back(std::move(copy));
    state.MarkModified();
}

}  // namespace

std::optional<Message> DuplicateRace(EditorState& state, int selected) {
    // The position is checked before the room, so a bad selection on a full list gives no message
    // at all.
    if (!ValidPosition(state.Rules.Races, selected))
        return std::nullopt;
    if (std::optional<Message> full = CheckRoomForRace(state.Rules))
        return full;
    AppendCopy(state, state.Rules.Races, selected);
    return std::nullopt;
}

std::optional<Message> DuplicateClass(EditorState& state, int selected) {
    if (!ValidPosition(state.Rules.Classes, selected))
        return std::nullopt;
    if (std::optional<Message> full = CheckRoomForClass(state.Rules))
        return full;
    // The copy goes to the end, at an index that no race's class list holds yet.
    AppendCopy(state, state.Rules.Classes, selected);
    return std::nullopt;
}

std::optional<Message> CheckRoomForRace(const EditorRules& rules) {
    return CheckRoom(rules.RaceCount(), "races");
}

std::optional<Message> CheckRoomForClass(const EditorRules& rules) {
    return CheckRoom(rules.ClassCount(), "classes");
}

void RemoveRace(EditorState& state, int selected) {
    if (EraseAt(state.Rules.Races, selected))
        state.MarkModified();
}

void RemoveClass(EditorState& state, int selected) {
    if (!EraseAt(state.Rules.Classes, selected))
        return;
    state.MarkModified();
    for (EditorRace& race : state.Rules.Races) {
        for (std::int16_t& entry : race.Classes) {
            // Removing class 2 turns a race's [1, 2, 4] into [1, -1, 3]; compaction then gives [1,
            // 3].
            if (entry == selected)
                entry = -1;
            else if (entry > selected)
                --entry;
        }
    }
    CompactRaceClassLists(state.Rules);
}

void CompactRaceClassLists(EditorRules& rules) {
    for (EditorRace& race : rules.Races) {
        std::vector<std::int16_t>& list = race.Classes;
        std::size_t position = 0;
        while (position < list.size()) {
            // The freed place takes the last entry, and position does not advance, so a moved
            // entry that is itself negative is checked again: [-1, 5, -1] becomes [-1, 5], then
            // [5].
            if (list[position] < 0) {
                list[position] = list.back();
                list.pop_back();
            } else {
                ++position;
            }
        }
    }
}

std::vector<std::string> RaceNames(const EditorRules& rules) {
    std::vector<std::string> names;
    for (const EditorRace& race : rules.Races)
        names.push_back(race.Name);
    return names;
}

std::vector<std::string> ClassNames(const EditorRules& rules) {
    std::vector<std::string> names;
    for (const EditorClass& cls : rules.Classes)
        names.push_back(cls.Name);
    return names;
}

}  // namespace qel::editor
