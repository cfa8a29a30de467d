// frmClassList: picks one class of the current rules, to add to a race or to import from.
#pragma once

#include <QDialog>
#include <optional>

#include "editor/class_picker_state.h"
#include "editor/editor_state.h"
#include "editor/ui/single_choice_list.h"

namespace qel::quillorn {

class ClassPickerDialog : public QDialog {
  public:
    ClassPickerDialog(const EditorRules& rules, editor::PickerMode mode, QWidget* parent);

    // The class picked, once the picker has closed by its button or a double-click.
    std::optional<int> Picked() const { return work_.Picked; }

  private:
    void Choose();

    SingleChoiceList* list_;
    editor::ClassPickerState work_;
};

}  // namespace qel::quillorn
