// The ways a person picks an entry of a Quillorn list, and the rules the list tests open, shared
// by the main window's lists (lists_test) and the dialogs' lists (dialog_lists_test).
#pragma once

#include <QListWidget>
#include <QString>
#include <QTest>

#include "gui_test_support.h"

namespace qel::gui_test {

// Four classes and four races; the first race allows all four classes in order. The third entry
// of each list is the only one starting with its letter.
inline void OpenFourOfEach(Quillorn& app) {
    qel::EditorRules rules = qel::editor::StartEditor().Rules;
    rules.SystemName = "Four of each";
    for (const char* name : {"Alpha", "Bravo", "Charlie", "Delta"})
        rules.Classes.push_back(MakeClass(name));
    rules.Races = {MakeRace("dwarf", {0, 1, 2, 3}), MakeRace("elf", {}), MakeRace("gnome", {}), MakeRace("human", {})};
    app.Open("four.Qel", rules);
}

// Presses Tab until the list has the keyboard focus, as a keyboard user reaches it.
inline void TabInto(QListWidget* list) {
    Activate(list);
    for (int presses = 0; presses < 60 && !list->hasFocus(); ++presses)
        QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : list->window(),
                        Qt::Key_Tab);
    if (!list->hasFocus())
        throw std::runtime_error("Tab never reached the list");
}

// The input of each way of picking an entry, on a list with nothing selected.
inline void PickBy(QListWidget* list, const QString& way) {
    if (way == "click") {
        ClickRow(list, 2);
    } else if (way == "arrow down") {
        ClickRow(list, 0);
        QTest::keyClick(list, Qt::Key_Down);
    } else if (way == "arrow up") {
        ClickRow(list, 3);
        QTest::keyClick(list, Qt::Key_Up);
    } else if (way == "end") {
        ClickRow(list, 0);
        QTest::keyClick(list, Qt::Key_End);
    } else if (way == "home") {
        ClickRow(list, 3);
        QTest::keyClick(list, Qt::Key_Home);
    } else if (way == "typed letter") {
        ClickRow(list, 0);
        QTest::keyClicks(list, list->item(2)->text().left(1));
    } else if (way == "up on the first after tab") {
        TabInto(list);
        QTest::keyClick(list, Qt::Key_Up);
    } else if (way == "down after tab") {
        TabInto(list);
        QTest::keyClick(list, Qt::Key_Down);
    } else if (way == "down twice after tab") {
        TabInto(list);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
    } else if (way == "right after tab") {
        TabInto(list);
        QTest::keyClick(list, Qt::Key_Right);
    } else if (way == "space after tab") {
        TabInto(list);
        QTest::keyClick(list, Qt::Key_Space);
    } else if (way == "ctrl+click on the selection") {
        ClickRow(list, 1);
        ClickRow(list, 1, Qt::ControlModifier);
    } else if (way == "click below the entries") {
        ClickRow(list, 1);
        QRect last = list->visualRect(list->model()->index(list->count() - 1, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, last.center() + QPoint(0, 3 * last.height()));
    } else if (way == "ctrl+space on the selection") {
        ClickRow(list, 2);
        QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
    } else {
        throw std::runtime_error("no such way: " + way.toStdString());
    }
}

inline void AddWays() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("row");
    const std::pair<const char*, int> ways[] = {
        {"click", 2},
        {"arrow down", 1},
        {"arrow up", 2},
        {"end", 3},
        {"home", 0},
        {"typed letter", 2},
        {"space after tab", 0},
        // The first arrow picks the entry Tab highlighted, as Space does; the next one moves.
        {"down after tab", 0},
        {"down twice after tab", 1},
        {"right after tab", 0},
        {"up on the first after tab", 0},
        {"ctrl+click on the selection", 1},
        {"click below the entries", 1},
        {"ctrl+space on the selection", 2},
    };
    for (const auto& [way, row] : ways)
        QTest::newRow(way) << QString(way) << row;
}

inline int SelectedCount(const QListWidget* list) {
    return static_cast<int>(list->selectedItems().size());
}

}  // namespace qel::gui_test
