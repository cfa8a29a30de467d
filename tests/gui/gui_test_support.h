// What Quillorn's window tests share: a main window started as a test starts one, the helpers that
// drive it with real input events, and rules files written for a test.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QString>
#include <QTemporaryDir>
#include <stdexcept>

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
    Quillorn() : window(dialogs, folder.path()) {}
    // The window on a folder the test chose.
    explicit Quillorn(const QString& startFolder) : window(dialogs, startFolder) {}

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

}  // namespace qel::gui_test
