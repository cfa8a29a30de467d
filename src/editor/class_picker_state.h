// The class picker: a list of every class, used to add a class to a race and to import a class's
// figures into the class dialog.
#pragma once

#include <optional>
#include <string>

namespace qel::editor {

enum class PickerMode { Add, Select };

std::string PickerCaption(PickerMode mode);        // "Add class" / "Select a class"
std::string PickerButtonCaption(PickerMode mode);  // "&Add" / "&Select"

// The picker's answer to its button or a double-click: the selected row, or nothing (the picker
// then stays open) when no row is selected.
std::optional<int> PickClass(int selectedRow, int classCount);

}  // namespace qel::editor
