#include "editor/class_picker_state.h"

namespace qel::editor {

std::string PickerCaption(PickerMode mode) {
    return mode == PickerMode::Add ? "Add class" : "Select a class";
}

std::string PickerButtonCaption(PickerMode mode) {
    return mode == PickerMode::Add ? "&Add" : "&Select";
}

std::optional<int> PickClass(int selectedRow, int classCount) {
    if (selectedRow < 0 || selectedRow >= classCount)
        return std::nullopt;
    return selectedRow;
}

}  // namespace qel::editor
