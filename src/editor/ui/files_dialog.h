// frmFiles: chooses a rules file to load, or names one to save, within the folders of this machine.
#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "editor/files_state.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qel::ui {
class FileBrowser;
}

namespace qel::quillorn {

class FilesDialog : public QDialog {
  public:
    // Opens on startFolder (the program's working folder) in the given mode.
    FilesDialog(editor::FileDialogMode mode, const QString& startFolder, QWidget* parent);

    // The path the user confirmed; nothing after Cancel. The window that opened the dialog runs
    // the load or the save.
    const std::optional<std::string>& ChosenPath() const { return files_.ChosenPath; }

    // The folder Dir1 has open.
    QString Folder() const;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void LayOut(QPushButton* cancel);
    void OpenFolder();
    void ChooseFile(const QString& name);
    void TypeName(const QString& name);
    void ShowLabel(const editor::FileLabel& label);
    void Confirm();

    editor::FilesState files_;
    ui::FileBrowser* browser_ = nullptr;
    QLabel* label_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLabel* nameRefusal_ = nullptr;  // save mode: why the typed name cannot be used
    QPushButton* confirm_ = nullptr;
    bool labelIsWarning_ = false;  // the label holds a refusal, written in red
};

}  // namespace qel::quillorn
