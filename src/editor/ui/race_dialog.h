// frmRace: one race's name, score limits and adjustments, classes and thief-skill adjustments.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "editor/race_state.h"
#include "editor/ui/single_choice_list.h"
#include "ui/dialog_service.h"

namespace qel::quillorn {

class RaceDialog : public QDialog {
  public:
    RaceDialog(editor::EditorState& state, ui::DialogService& dialogs, editor::DialogMode mode, int target,
               QWidget* parent);

    // The window opens (or, when shown, goes) with the box at focus.
    void FocusBox(const RulesBox& box);

  private:
    QWidget* BoxWidget(const RulesBox& box) const;
    QWidget* BuildScoresFrame();
    QLayout* BuildClassColumn();
    QWidget* BuildThiefFrame();
    void ShowWorkingClasses();
    void AddClass();
    void RemoveClass();
    void Accept();

    editor::EditorState& state_;
    ui::DialogService& dialogs_;
    editor::RaceState work_;
    QLineEdit* name_ = nullptr;
    std::array<QLineEdit*, kAbilityCount> min_{};
    std::array<QLineEdit*, kAbilityCount> max_{};
    std::array<QLineEdit*, kAbilityCount> adj_{};
    std::array<QLineEdit*, kThiefSkillCount> thief_{};
    SingleChoiceList* classes_ = nullptr;
    QPushButton* addClass_ = nullptr;
    QPushButton* removeClass_ = nullptr;
};

}  // namespace qel::quillorn
