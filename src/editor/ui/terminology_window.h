// frmTerminology: the names of the thief skills, abilities and saving throws.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <array>
#include <vector>

#include "editor/terminology_dialog.h"

namespace qel::editor::ui {

// A dialog declaring the same three arrays of name boxes as TerminologyDialog, with
// TerminologyDialog as the type it shows names from and reads them into.
class TerminologyWindow : public QDialog {
  public:
    TerminologyWindow(EditorState& state, QWidget* parent);

  private:
    std::vector<QLineEdit*> BoxesInTabOrder() const;
    void ShowNames(const TerminologyDialog& names);
    TerminologyDialog BoxNames() const;
    void Accept();

    // A reference to the editor state, which must outlive the window.
    EditorState& state_;
    std::array<QLineEdit*, kThiefSkillCount> thief_{};
    std::array<QLineEdit*, kAbilityCount> ability_{};
    std::array<QLineEdit*, kSavingThrowCount> saving_{};
};

}  // namespace qel::editor::ui
