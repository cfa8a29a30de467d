// frmTerminology: the names of the thief skills, abilities and saving throws.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <array>
#include <vector>

#include "editor/terminology_state.h"
#include "ui/dialog_service.h"

namespace qel::quillorn {

// A modal dialog whose name boxes are created by the constructor into the three arrays, then read
// back and checked on Accept; it holds the editor state and dialog service by reference, so both
// must outlive it.
class TerminologyDialog : public QDialog {
  public:
    TerminologyDialog(editor::EditorState& state, ui::DialogService& dialogs, QWidget* parent);

  private:
    std::vector<QLineEdit*> BoxesInTabOrder() const;
    void ShowNames(const editor::TerminologyState& names);
    editor::TerminologyState BoxNames() const;
    void Accept();

    editor::EditorState& state_;
    ui::DialogService& dialogs_;
    // Each array's length comes from the matching count in the rules, and the loops in the dialog
    // run over the same counts.
    std::array<QLineEdit*, kThiefSkillCount> thief_{};
    std::array<QLineEdit*, kAbilityCount> ability_{};
    std::array<QLineEdit*, kSavingThrowCount> saving_{};
};

}  // namespace qel::quillorn
