// What Quillorn's window tests share: the helpers that drive a window with real input events, and
// rules files written for a test.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QString>
#include <stdexcept>

#include "editor_test_support.h"
#include "gui_input.h"
#include "rules/editor_model.h"
#include "rules/file_io.h"
#include "rules/rules_writer.h"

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
    ReadResult<std::string> bytes = BuildRulesFile(rules);
    if (!bytes || WriteFileAtomically(path.toStdString(), bytes.Value()))
        throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace qel::gui_test
