// Everything Tolvenar's main window shows of a character, read as the player reads it, and the
// Character menu reached by its keys: what the history and character-file tests compare.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <stdexcept>

#include "tolvenar_gui_support.h"

namespace qel::tolvenar::test {

// Everything the main window shows of the character, and the sheet behind its selected class.
struct Shown {
    QStringList labels;
    QStringList races, classes;
    int race = -1, klass = -1;
    QString sentence, name, details;
    bool operator==(const Shown&) const = default;
};

inline void Activate(QWidget& window) {
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        throw std::runtime_error("the window did not become active");
}

// Alt+C, then an access key, as the player chooses an item without the mouse.
inline void ChooseFromCharacterMenu(Tolvenar& app, Qt::Key accessKey) {
    Activate(app.Window());
    QMenu* menu = Find<QMenu>(app.Window(), "mnuCharacter");
    QTest::keyClick(&app.Window(), Qt::Key_C, Qt::AltModifier);
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }))
        throw std::runtime_error("Alt+C did not open the Character menu");
    QTest::keyClick(menu, accessKey);
}

// The details text of the selected class, opened by Alt+C, D.
inline QString DetailsText(Tolvenar& app) {
    QString text;
    app.dialogs.QueueDialog([&text](QDialog& details) {
        text = Find<QPlainTextEdit>(details, "txtDetails")->toPlainText();
        QTest::keyClick(&details, Qt::Key_Space);
    });
    ChooseFromCharacterMenu(app, Qt::Key_D);
    return text;
}

inline Shown Look(Tolvenar& app) {
    const MainWindow& w = app.Window();
    Shown shown;
    for (int i = 0; i < kAbilityCount; ++i)
        shown.labels << LabelText(w, QString("lblStat_%1").arg(i));
    shown.races = Items(w, "lstRace");
    shown.classes = Items(w, "lstClass");
    shown.race = SelectedRow(w, "lstRace");
    shown.klass = SelectedRow(w, "lstClass");
    shown.sentence = LabelText(w, "lblClass");
    shown.name = Find<QLineEdit>(w, "txtName")->text();
    if (shown.klass >= 0)
        shown.details = DetailsText(app);
    return shown;
}

}  // namespace qel::tolvenar::test
