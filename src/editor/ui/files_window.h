// frmFiles: chooses a rules file to load, or names one to save, within the folders of this machine.
#pragma once

#include <QDialog>

#include "editor/file_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qel::ui {
class FileBrowser;
}

namespace qel::editor::ui {

class FilesWindow : public QDialog {
  public:
    // Opens on startFolder (the program's working folder) in the given mode. Confirming makes the
    // chosen file the state's current file.
    FilesWindow(EditorState& state, FileDialogMode mode, const QString& startFolder, QWidget* parent);

    // The folder Dir1 has open.
    QString Folder() const;

  private:
    void LayOut(QPushButton* cancel);
    void FolderChanged();
    void FileChosen(const QString& name);
    void NameEdited(const QString& name);
    void ShowLabel(const FileLabel& label);
    void Confirm();

    EditorState& state_;
    FileDialogMode mode_;
    qel::ui::FileBrowser* browser_ = nullptr;
    QLabel* label_ = nullptr;
    QLineEdit* name_ = nullptr;
    QPushButton* confirm_ = nullptr;
};

}  // namespace qel::editor::ui
