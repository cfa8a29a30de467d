// frmClass: one class's name, minimums, gold, saving throws, proficiencies and thief skills.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <array>

#include "editor/class_state.h"
#include "ui/dialog_service.h"

namespace qel::quillorn {

// Edits one class in a dialog. It keeps its own ClassState in work_, apart from the EditorState it
// holds by reference, and its widget pointers all start null.
class ClassDialog : public QDialog {
  public:
    ClassDialog(editor::EditorState& state, ui::DialogService& dialogs, editor::DialogMode mode, int target,
                QWidget* parent);

    // The window opens (or, when shown, goes) with the box at focus.
    void FocusBox(const RulesBox& box);

  private:
    QWidget* BoxWidget(const RulesBox& box) const;
    QWidget* BuildGoldRow();
    QWidget* BuildMinFrame();
    QWidget* BuildSavingThrowFrame();
    QWidget* BuildThiefFrame();
    void SetTabOrder(QWidget* import, QWidget* cancel, QWidget* accept);
    void ShowBoxes();
    void ReadBoxes();
    void Import();
    void Accept();

    editor::EditorState& state_;
    ui::DialogService& dialogs_;
    editor::ClassState work_;
    QLineEdit* name_ = nullptr;
    QCheckBox* exceptional_ = nullptr;
    std::array<QLineEdit*, 3> gold_{};
    // The ability minimums and saving throws each get one box per entry, since these arrays are
    // sized by kAbilityCount and kSavingThrowCount.
    std::array<QLineEdit*, kAbilityCount> min_{};
    std::array<QLineEdit*, kSavingThrowCount> saving_{};
    QLineEdit* weapon_ = nullptr;
    QLineEdit* nonweapon_ = nullptr;
    // hasSkill_ and base_ are both sized by kThiefSkillCount, so a thief skill's check box and its
    // base box sit at the same index.
    std::array<QCheckBox*, kThiefSkillCount> hasSkill_{};
    std::array<QLineEdit*, kThiefSkillCount> base_{};
    QLineEdit* extra_ = nullptr;
};

}  // namespace qel::quillorn
