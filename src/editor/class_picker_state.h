// The class picker: a list of every class, used to add a class to a race and to import a class's
// figures into the class dialog.
#pragma once

#include <optional>
#include <string>

namespace qel::editor {

enum class PickerMode { Add, Select };

std::string PickerCaption(PickerMode mode);        // "Add class" / "Select a class"
std::string PickerButtonCaption(PickerMode mode);  // "&Add" / "&Select"

// The picker over the classes of the rules: which of them was picked, once one is.
struct ClassPickerState {
    PickerMode Mode = PickerMode::Add;
    int ClassCount = 0;
    std::optional<int> Picked;
};

// The picker's button or a double-click: the selected row becomes the pick, and true closes the
// picker. With no row selected nothing is picked and the picker stays open.
bool AcceptPick(ClassPickerState& picker, int selectedRow);

}  // namespace qel::editor
