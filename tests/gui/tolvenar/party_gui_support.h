// What the party window's tests share: the window opened from the Character menu by its access
// keys, characters added as the player adds them, and the member table read and clicked.
#pragma once

#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QTableWidget>

#include "generator/ui/party_window.h"
#include "tolvenar_gui_support.h"

namespace qel::tolvenar::test {

// Alt+C, then A: "P&arty...".
inline PartyWindow& OpenPartyWindow(Tolvenar& app) {
    gui_input::Activate(&app.Window());
    QMenu* menu = Find<QMenu>(app.Window(), "mnuCharacter");
    QTest::keyClick(&app.Window(), Qt::Key_C, Qt::AltModifier);
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }))
        throw std::runtime_error("Alt+C did not open the Character menu");
    QTest::keyClick(menu, Qt::Key_A);
    auto* party = app.Window().findChild<PartyWindow*>("frmParty");
    if (party == nullptr || !QTest::qWaitFor([party] { return party->isVisible(); }))
        throw std::runtime_error("Alt+C, A did not open the party window");
    gui_input::Activate(party);
    return *party;
}

inline QTableWidget* Members(PartyWindow& party) {
    return Find<QTableWidget>(party, "tblMembers");
}

// The text of one column, top to bottom.
inline QStringList Column(PartyWindow& party, int column) {
    QStringList texts;
    QTableWidget* table = Members(party);
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->item(row, column)->text();
    return texts;
}

inline QStringList Headings(PartyWindow& party) {
    QStringList texts;
    QTableWidget* table = Members(party);
    for (int column = 0; column < table->columnCount(); ++column)
        texts << table->horizontalHeaderItem(column)->text();
    return texts;
}

// A click on the row's name, where it is drawn.
inline void ClickMember(PartyWindow& party, int row) {
    QTableWidget* table = Members(party);
    const QRect cell = table->visualRect(table->model()->index(row, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
}

inline int SelectedMember(PartyWindow& party) {
    const QList<QTableWidgetSelectionRange> ranges = Members(party)->selectedRanges();
    return ranges.isEmpty() ? -1 : ranges.front().topRow();
}

// A name typed into the main window's name box and the first class clicked, then Add clicked.
inline void AddShown(Tolvenar& app, PartyWindow& party, const QString& name) {
    Type(app.Window(), "txtName", name);
    Select(app.Window(), "lstClass", 0);
    Click(party, "cmdAdd");
}

// A key with Alt in the party window, as its buttons' access keys are pressed.
inline void AltKey(PartyWindow& party, Qt::Key key) {
    gui_input::Activate(&party);
    QTest::keyClick(&party, key, Qt::AltModifier);
}

// The score a main-window label shows ("Str:  12" gives "12").
inline QString ShownScore(Tolvenar& app, int ability) {
    return LabelText(app.Window(), QString("lblStat_%1").arg(ability)).split(' ', Qt::SkipEmptyParts).last();
}

}  // namespace qel::tolvenar::test
