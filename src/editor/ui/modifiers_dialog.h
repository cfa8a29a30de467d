// frmModifiers: the thief-skill adjustment and languages tables, edited through a working copy.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <array>

#include "editor/modifiers_state.h"
#include "ui/dialog_service.h"

namespace qel::quillorn {

class ModifiersDialog : public QDialog {
  public:
    ModifiersDialog(editor::EditorState& state, ui::DialogService& dialogs, QWidget* parent);

  private:
    QWidget* BuildDexFrame();
    QWidget* BuildIntFrame();
    void ShowDexRow(int item);
    void ShowLanguages(int item);
    void ClearScoreChoices();
    void Accept();
    void GoToBox(const editor::ModifiersBox& box);

    editor::EditorState& state_;
    ui::DialogService& dialogs_;
    // The working copy that every box and drop-down writes into. It is built from state_ in the
    // initializer list, so it must stay declared after state_.
    editor::ModifiersState work_;
    QComboBox* whichDex_ = nullptr;
    QComboBox* dexScore_ = nullptr;
    QComboBox* whichInt_ = nullptr;
    QComboBox* intScore_ = nullptr;
    // One box per thief skill. Index k matches SkillLabels[k] and the k passed to EditDexBox.
    std::array<QLineEdit*, kThiefSkillCount> dexBoxes_{};
    QLineEdit* languages_ = nullptr;
};

}  // namespace qel::quillorn
