// dlgCheckRules: every problem and warning of the rules being edited; a double-click (or Enter)
// on one opens its race or class window at the box it lies in.
#pragma once

#include <QDialog>
#include <QLabel>

#include "editor/check_rules_state.h"
#include "editor/ui/single_choice_list.h"
#include "ui/dialog_service.h"

namespace qel::quillorn {

class CheckRulesDialog : public QDialog {
  public:
    CheckRulesDialog(editor::EditorState& state, ui::DialogService& dialogs, QWidget* parent);

  private:
    void ShowCheck();
    void OpenSelected();

    editor::EditorState& state_;
    ui::DialogService& dialogs_;
    editor::CheckRulesState check_;
    QLabel* summary_ = nullptr;
    SingleChoiceList* problems_ = nullptr;
};

}  // namespace qel::quillorn
