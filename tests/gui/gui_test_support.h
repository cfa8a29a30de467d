// Helpers for driving Quillorn's windows from QtTest: finding controls by their object names,
// typing into them and pressing them.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QWidget>
#include <stdexcept>

#include "editor_test_support.h"
#include "rules/editor_model.h"
#include "rules/file_io.h"
#include "rules/rules_writer.h"

namespace qel::gui_test {

// The named control, failing the test (by throwing) when the window has none.
template <class Control>
Control* Find(const QWidget& window, const QString& name) {
    auto* control = window.findChild<Control*>(name);
    if (control == nullptr)
        throw std::runtime_error("no control named " + name.toStdString());
    return control;
}

inline void Click(const QWidget& window, const QString& name) {
    Find<QAbstractButton>(window, name)->click();
}

// Replaces a box's text as typing would (textEdited and textChanged both fire).
inline void Type(const QWidget& window, const QString& name, const QString& text) {
    QLineEdit* box = Find<QLineEdit>(window, name);
    box->selectAll();
    box->del();
    box->insert(text);
}

inline QString Text(const QWidget& window, const QString& name) {
    return Find<QLineEdit>(window, name)->text();
}

inline void Select(const QWidget& window, const QString& listName, int row) {
    QListWidget* list = Find<QListWidget>(window, listName);
    list->setCurrentRow(row);
}

inline QStringList Items(const QWidget& window, const QString& listName) {
    QStringList items;
    QListWidget* list = Find<QListWidget>(window, listName);
    for (int row = 0; row < list->count(); ++row)
        items << list->item(row)->text();
    return items;
}

}  // namespace qel::gui_test

namespace qel::gui_test {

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
