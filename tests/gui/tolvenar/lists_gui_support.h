// What the tests of Tolvenar's single-choice lists share: clicks and keys on a list, the class
// index a row stands for, and rules with a single race and class.
#pragma once

#include <QListWidget>
#include <algorithm>

#include "tolvenar_gui_support.h"

namespace qel::tolvenar::test {

inline int ItemValue(QListWidget& list, int row) {
    return list.item(row)->data(Qt::UserRole).toInt();
}

inline void ClickRow(QListWidget& list, int row, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, list.visualItemRect(list.item(row)).center());
}

inline void Key(QListWidget& list, int key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(&list, static_cast<Qt::Key>(key), modifiers);
}

// The built-in rules cut down to humans and fighters: every list of classes holds one class.
inline void UseHumanFightersOnly(Tolvenar& app) {
    GameSystem rules = app.Session().ActiveRules();
    const auto human =
        std::find_if(rules.Races.begin(), rules.Races.end(), [](const Race& race) { return race.Name == "human"; });
    QVERIFY(human != rules.Races.end());
    Race only = *human;
    only.AllowedClasses = {true};
    rules.Races = {only};
    rules.Classes = {rules.Classes[0]};
    app.Session().LoadSystem("human fighters.Qel", rules);
    app.Window().Render();
}

}  // namespace qel::tolvenar::test
