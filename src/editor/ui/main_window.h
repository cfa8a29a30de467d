// frmQuillorn: the rules being edited, their name and lists of classes and races, and the buttons
// that open every other window.
#pragma once

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "editor/dialog_outcome.h"
#include "editor/editor_state.h"
#include "editor/files_state.h"
#include "editor/ui/single_choice_list.h"
#include "ui/dialog_service.h"

namespace qel::quillorn {

class MainWindow : public QWidget {
  public:
    // startFolder is where the file dialog always opens (the program's working folder).
    MainWindow(ui::DialogService& dialogs, QString startFolder);

    // Start-up with a command line: the file it names, if any, is loaded.
    void OpenCommandLine(const std::string& commandLine);

    const editor::EditorState& State() const { return state_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // One column of the window: its caption, its list and the list's Add, Modify and Remove.
    struct ListColumn {
        QWidget* Column = nullptr;
        SingleChoiceList* List = nullptr;
        QPushButton* Add = nullptr;
        QPushButton* Modify = nullptr;
        QPushButton* Remove = nullptr;
    };
    ListColumn BuildListColumn(const char* labelName, const QString& caption, const char* listName, const char* addName,
                               const char* modifyName, const char* removeName);
    void ConnectColumn(const ListColumn& column, void (MainWindow::*add)(), void (MainWindow::*modify)(),
                       void (MainWindow::*remove)());
    void ShowRules();
    void ShowTitle();
    bool OfferToSaveChanges();
    void AddRace();
    void ModifyRace();
    void RemoveRace();
    void AddClass();
    void ModifyClass();
    void RemoveClass();
    void RunRaceDialog(editor::DialogMode mode, int target);
    void RunClassDialog(editor::DialogMode mode, int target);
    void OpenTerminology();
    void OpenModifiers();
    void CheckRules();
    bool ChooseFile(editor::FileDialogMode mode);
    void LoadRules();
    void SaveAs();
    bool SaveSystem();
    bool Save();

    ui::DialogService& dialogs_;
    QString startFolder_;
    editor::EditorState state_;
    QLineEdit* systemName_ = nullptr;
    SingleChoiceList* classes_ = nullptr;
    SingleChoiceList* races_ = nullptr;
    QAction* checkRulesAction_ = nullptr;
};

}  // namespace qel::quillorn
