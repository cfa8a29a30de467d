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
inline EditorClass NewClass(const std::string& name) {
    EditorClass cls;
    cls.Name = name;
    cls.GoldDice = {1, 0, 0};
    cls.SavingThrows.fill(20);
    cls.WeaponProficiencies = 2;
    cls.NonweaponProficiencies = 3;
    return cls;
}

inline EditorRace NewRace(const std::string& name, std::vector<std::int16_t> classes = {}) {
    EditorRace race;
    race.Name = name;
    race.MinScores.fill(3);
    race.MaxScores.fill(18);
    race.Classes = std::move(classes);
    return race;
}

// Writes the rules as a rules file; the test fails when they cannot be written.
inline void WriteRules(const QString& path, const EditorRules& rules) {
    ReadResult<std::string> bytes = BuildRulesFile(rules);
    if (!bytes || WriteFileAtomically(path.toStdString(), bytes.Value()))
        throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace qel::gui_test
