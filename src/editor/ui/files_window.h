// frmFiles: chooses a rules file to load, or names one to save, within the folders of this machine.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>

#include "editor/file_dialog.h"

namespace qel::editor::ui {

class FilesWindow : public QDialog {
  public:
    // Opens on startFolder (the program's working folder) in the given mode. Confirming makes the
    // chosen file the state's current file.
    FilesWindow(EditorState& state, FileDialogMode mode, const QString& startFolder, QWidget* parent);

    // The folder Dir1 shows, and moving it elsewhere (as a click in Dir1 does).
    QString Folder() const { return folder_; }
    void SetFolder(const QString& folder);

  private:
    QWidget* BuildLists();
    void ShowFolderList();
    void ChooseDrive(int item);
    void ExamineSelected();
    void NameEdited(const QString& name);
    QString SelectedFile() const;
    void ShowLabel(const FileLabel& label);
    void Confirm();

    EditorState& state_;
    FileDialogMode mode_;
    QString folder_;
    int driveItem_ = 0;
    QFileSystemModel* files_ = nullptr;
    QListWidget* dir_ = nullptr;
    QComboBox* drive_ = nullptr;
    QListView* file_ = nullptr;
    QLabel* label_ = nullptr;
    QLineEdit* name_ = nullptr;
    QPushButton* confirm_ = nullptr;
};

}  // namespace qel::editor::ui
