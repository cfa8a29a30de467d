// frmRace: one race's name, score limits and adjustments, classes and thief-skill adjustments.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <array>

#include "editor/race_dialog.h"
#include "ui/dialog_service.h"

namespace qel::editor::ui {

// A dialog declaring the same set of race boxes as RaceDialog, each per ability or per thief
// skill, plus a QListWidget for the classes; its work_ member has the type RaceDialog.
class RaceWindow : public QDialog {
  public:
    RaceWindow(EditorState& state, qel::ui::DialogService& dialogs, DialogMode mode, int target, QWidget* parent);

  private:
    QWidget* BuildScoresFrame();
    QWidget* BuildThiefFrame();
    void ShowWorkingClasses();
    void AddClass();
    void RemoveClass();
    void Accept();

    // References to the editor state and the dialog service, which must outlive the window.
    EditorState& state_;
    qel::ui::DialogService& dialogs_;
    RaceDialog work_;
    QLineEdit* name_ = nullptr;
    // One box per ability score for min, max and adjustment, and one per thief skill below.
    std::array<QLineEdit*, kAbilityCount> min_{};
    std::array<QLineEdit*, kAbilityCount> max_{};
    std::array<QLineEdit*, kAbilityCount> adj_{};
    std::array<QLineEdit*, kThiefSkillCount> thief_{};
    QListWidget* classes_ = nullptr;
};

}  // namespace qel::editor::ui
