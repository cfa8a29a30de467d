/*
 * Captions follow the picker's mode, and AcceptPick turns a selected row into the pick.
 */
#include "editor/class_picker_state.h"

namespace qel::editor {

std::string PickerCaption(PickerMode mode) {
    return mode == PickerMode::Add ? "Add class" : "Select a class";
}

std::string PickerButtonCaption(PickerMode mode) {
    return mode == PickerMode::Add ? "&Add" : "&Select";
}

bool AcceptPick(ClassPickerState& picker, int selectedRow) {
    // A row below 0, or at or past ClassCount, clears any earlier pick, so false keeps the picker
    // open.
    if (selectedRow < 0 || selectedRow >= picker.ClassCount)
        picker.Picked.reset();
    else
        picker.Picked = selectedRow;
    return picker.Picked.has_value();
}

}  // namespace qel::editor
