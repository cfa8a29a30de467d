// What Quillorn's window tests share: a main window started as a test starts one, the helpers that
// drive it with real input events, and rules files written for a test.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>
#include <string>

#include "editor/editor_state.h"
#include "editor/ui/main_window.h"
#include "editor_test_support.h"
#include "gui_input.h"
#include "rules/editor_model.h"
#include "rules/file_io.h"
#include "rules/rules_writer.h"
#include "scripted_dialog_service.h"

namespace qel::gui_test {

using gui_input::Activate;
using gui_input::Choose;
using gui_input::Click;
using gui_input::ClickPoint;
using gui_input::ClickRow;
using gui_input::DoubleClickRow;
using gui_input::Find;
using gui_input::Items;
using gui_input::Select;
using gui_input::ShowOnScreen;
using gui_input::Text;
using gui_input::Type;

// A class and a race as a new-class and new-race dialog would leave them.
using editor::testing::MakeClass;
using editor::testing::MakeRace;

// Writes the rules as a rules file; the test fails when they cannot be written.
inline void WriteRules(const QString& path, const EditorRules& rules) {
    Result<std::string> bytes = BuildRulesFile(rules);
    if (!bytes || !WriteFileAtomically(path.toStdString(), bytes.Value()))
        throw std::runtime_error("cannot write " + path.toStdString());
}

// Quillorn's main window on an empty folder of its own (the start folder of its file dialogs), its
// messages and modal dialogs answered from what the test queues.
class Quillorn {
  public:
    Quillorn() : window(state_, dialogs, folder.path()) {}
    // The window on a folder the test chose, keeping its recent files in settings if given.
    explicit Quillorn(const QString& startFolder, QSettings* settings = nullptr)
        : window(state_, dialogs, startFolder, settings) {}

    // The editor state the window shows and changes.
    const editor::EditorState& State() const { return state_; }

    // The path of the named file in the window's folder.
    QString Path(const QString& name) const { return folder.filePath(name); }

    // Writes the rules as the named file of the folder and opens it as the command line does;
    // returns the file's path.
    QString Open(const QString& name, const EditorRules& rules) {
        const QString path = Path(name);
        WriteRules(path, rules);
        window.OpenCommandLine(path.toStdString());
        return path;
    }

  private:
    editor::EditorState state_ = editor::StartEditor();

  public:
    QTemporaryDir folder;
    ui::ScriptedDialogService dialogs;
    quillorn::MainWindow window;
};

// Classes A and B and races r (allowing A) and s.
inline EditorRules SmallRules() {
    EditorRules rules = editor::StartEditor().Rules;
    rules.SystemName = "Small";
    rules.Classes = {MakeClass("A"), MakeClass("B")};
    rules.Races = {MakeRace("r", {0}), MakeRace("s", {})};
    return rules;
}

// A key as the user presses it in the window: it goes to the control with the focus.
inline void Press(quillorn::MainWindow& window, int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    Activate(&window);
    QWidget* focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &window;
    QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
}

// Alt and the menu's access key open the menu; the item's access key chooses the item.
inline void ChooseByKeys(quillorn::MainWindow& window, const char* menuName, int menuKey, int itemKey) {
    Press(window, menuKey, Qt::AltModifier);
    auto* menu = Find<QMenu>(window, menuName);
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }))
        throw std::runtime_error(std::string("the menu ") + menuName + " did not open");
    QTest::keyClick(menu, static_cast<Qt::Key>(itemKey));
}

// Classes A, B, C, D and one race allowing classes 0, 2, 3 (A, C, D), opened from the command
// line as "four.Qel".
inline void OpenFourClasses(Quillorn& app) {
    EditorRules rules = editor::StartEditor().Rules;
    rules.SystemName = "Four";
    for (const char* name : {"A", "B", "C", "D"})
        rules.Classes.push_back(MakeClass(name));
    rules.Races = {MakeRace("r", {0, 2, 3})};
    app.Open("four.Qel", rules);
}

}  // namespace qel::gui_test
