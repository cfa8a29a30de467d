// frmQuillorn: the rules being edited, their name and lists of classes and races, the buttons
// that open every other window, and the menu bar above them.
#pragma once

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QWidget>
#include <optional>
#include <string>

#include "editor/dialog_outcome.h"
#include "editor/editor_host.h"
#include "editor/editor_state.h"
#include "editor/file_commands.h"
#include "editor/recent_files.h"
#include "editor/ui/single_choice_list.h"
#include "ui/dialog_service.h"

class QMenuBar;
class QSettings;

namespace qel::ui {
class HelpViewer;
}

namespace qel::quillorn {

// The window shows the editor state it is given and hands every action to the engine: the
// dialogs' accept functions, the list operations and the file commands. As the file commands'
// host it only asks the questions they hand it and runs the file window.
class MainWindow : public QWidget, private editor::EditorHost {
  public:
    // state is the one editor state of the run, which outlives the window. startFolder is where
    // the file dialog always opens (the program's working folder). The recent files are kept in
    // settings; without settings they last only as long as the window.
    MainWindow(editor::EditorState& state, ui::DialogService& dialogs, QString startFolder,
               QSettings* settings = nullptr);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Start-up with a command line: the file it names, if any, is loaded.
    void OpenCommandLine(const std::string& commandLine);

    // The viewer the Help menu opens; the menu's items do nothing until one is set.
    void SetHelpViewer(ui::HelpViewer* viewer) { help_ = viewer; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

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
    QMenuBar* BuildMenus();
    void BuildFileMenu(QMenuBar* bar);
    void BuildEditMenu(QMenuBar* bar);
    void BuildRulesAndHelpMenus(QMenuBar* bar);
    void ShowListMenu(SingleChoiceList* list, const QPoint& where);

    // What the player does, each named for the button, menu item or key that does it.
    void RenameRules(const QString& name);
    void NewRules();
    void LoadRules();
    void OpenRecent(const std::string& path);
    void SaveAs();
    void SaveRules();
    void Undo();
    void Redo();
    void Duplicate(SingleChoiceList* list);
    void AddRace();
    void ModifyRace();
    void RemoveRace();
    void AddClass();
    void ModifyClass();
    void RemoveClass();
    void OpenTerminology();
    void OpenModifiers();
    void CheckRules();
    void ShowOdds();
    void ShowHelp(int topic);

    void RunRaceDialog(editor::DialogMode mode, int target);
    void RunClassDialog(editor::DialogMode mode, int target);
    // Whatever the player's action changed becomes one step of Undo.
    void AfterChange();
    void ShowRules();
    void ShowTitle();
    void ShowRecentFiles();

    // The file commands' host: a message box through the dialog service, the file window.
    MessageAnswer Ask(const Message& message) override;
    std::optional<std::string> ChooseFile(editor::FileDialogMode mode) override;
    void RecentFilesChanged(const editor::RecentFiles& recent) override;

    editor::EditorState& state_;
    ui::DialogService& dialogs_;
    QString startFolder_;
    QLineEdit* systemName_ = nullptr;
    SingleChoiceList* classes_ = nullptr;
    SingleChoiceList* races_ = nullptr;
    SingleChoiceList* lastList_ = nullptr;  // the list Edit > Duplicate acts on
    QSettings* settings_ = nullptr;
    editor::RecentFiles recent_;
    editor::FileCommands files_;
    ui::HelpViewer* help_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QMenu* recentMenu_ = nullptr;
};

}  // namespace qel::quillorn
