// The party window's members: opened from the Character menu, the character shown added, members
// moved, removed and opened in the main window, by mouse and by keyboard.
#include <QLineEdit>
#include <QPushButton>
#include <set>

#include "party_gui_support.h"

namespace qel::tolvenar::test {
namespace {

// An access key clicks its button a moment later, as the button shows itself pressed first.
void AltKeyAndWait(PartyWindow& party, Qt::Key key) {
    // AltKey sends Alt with the button's access key. The 250 ms wait gives the delayed click time
    // to land, so the caller's next comparison sees the list after the move or removal, not before
    // it.
    AltKey(party, key);
    QTest::qWait(250);
}

// Reads the enabled state of the party window's button with the given object name.
bool Enabled(PartyWindow& party, const char* button) {
    return Find<QPushButton>(party, button)->isEnabled();
}

class PartyWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void theCharacterMenuOpensItByAnAccessKeyOfItsOwn() {
        Tolvenar app;
        app.Start();
        std::set<QChar> keys;
        // Collects the lower-cased character after each '&' in the Character menu. A set insert
        // that returns false means two items share an access key, and the failure shows that
        // item's text.
        for (QAction* item : Find<QMenu>(app.Window(), "mnuCharacter")->actions()) {
            const int amp = item->text().indexOf('&');
            if (item->isSeparator() || amp < 0)
                continue;  // the Reroll submenu has no access key
            QVERIFY2(keys.insert(item->text().at(amp + 1).toLower()).second, qPrintable(item->text()));
        }
        // "P&arty..." makes 'a' the item's access key, and the loop above has already shown that
        // no other item uses it.
        QCOMPARE(Find<QAction>(app.Window(), "itmParty")->text(), QString("P&arty..."));
        PartyWindow& party = OpenPartyWindow(app);
        QCOMPARE(party.windowTitle(), QString("Party"));
        QVERIFY(!party.isModal());
        QCOMPARE(Headings(party), (QStringList{"Name", "Race", "Class", "Str", "Dex", "Con", "Int", "Wis", "Cha"}));
        QVERIFY(Enabled(party, "cmdAdd"));
        QVERIFY(Enabled(party, "cmdOpenParty"));
        // Before any member exists, only Add and Open Party are enabled. Every button that acts on
        // a selected member or on the party's contents starts disabled.
        for (const char* idle : {"cmdRemove", "cmdMoveUp", "cmdMoveDown", "cmdOpenMember", "cmdSaveParty",
                                 "cmdPrintParty", "cmdSavePartyPdf"})
            QVERIFY2(!Enabled(party, idle), idle);
        // Esc closes it; chosen again, the same window comes back, with its party.
        AddShown(app, party, "Ann");
        // The party window is activated first, so that focusWidget is one of its widgets and the
        // Esc press reaches it.
        gui_input::Activate(&party);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!party.isVisible());
        // Comparing addresses shows that the menu brings back the same PartyWindow object, and the
        // name column still holds Ann.
        QCOMPARE(&OpenPartyWindow(app), &party);
        QCOMPARE(Column(party, 0), QStringList{"Ann"});
    }

    void addShowsTheCharacterAsTheMainWindowShowsIt() {
        Tolvenar app;
        // Six scores are queued before Start, and the sixth shown score, index 5, is expected to
        // read 15.
        app.random.Scores({9, 13, 14, 10, 11, 15});
        app.Start();
        PartyWindow& party = OpenPartyWindow(app);
        // The name carries HTML markup and an entity. The row must hold these characters
        // literally, as typed, and not render them.
        AddShown(app, party, "Ann <b>&amp;</b>");
        QTableWidget* table = Members(party);
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 0)->text(), QString("Ann <b>&amp;</b>"));
        // Race is compared with whichever row the main window's race list has selected. Class is
        // compared with the first item of the class list.
        QCOMPARE(table->item(0, 1)->text(), Items(app.Window(), "lstRace").value(SelectedRow(app.Window(), "lstRace")));
        QCOMPARE(table->item(0, 2)->text(), Items(app.Window(), "lstClass").value(0));
        for (int a = 0; a < kAbilityCount; ++a)
            QCOMPARE(table->item(0, 3 + a)->text(), ShownScore(app, a));
        QCOMPARE(ShownScore(app, 5), QString("15"));
        // After a successful add, the title gains an asterisk and the new row is selected. No
        // message is shown.
        QCOMPARE(party.windowTitle(), QString("Party*"));
        QCOMPARE(SelectedMember(party), 0);
        QVERIFY(app.dialogs.Messages().empty());
    }

    void withoutANameOrAClassNothingJoinsAndThePlayerIsToldWhy() {
        Tolvenar app;
        app.Start();
        PartyWindow& party = OpenPartyWindow(app);
        Type(app.Window(), "txtName", "Ann");
        Click(party, "cmdAdd");  // no class chosen yet
        QCOMPARE(LastMessage(app.dialogs).Text, std::string("The character cannot join the party. Choose a class."));
        // Clearing the name and choosing a class swaps which piece is missing, so each refusal
        // message is seen on its own.
        Type(app.Window(), "txtName", "");
        Select(app.Window(), "lstClass", 0);
        Click(party, "cmdAdd");
        QCOMPARE(LastMessage(app.dialogs).Text, std::string("The character cannot join the party. Choose a name."));
        // Neither refused add changes the table or the title.
        QCOMPARE(Members(party)->rowCount(), 0);
        QCOMPARE(party.windowTitle(), QString("Party"));
    }

    void membersMoveAndLeaveByMouseAndKeyboard() {
        Tolvenar app;
        app.Start();
        PartyWindow& party = OpenPartyWindow(app);
        for (const char* name : {"Ann", "Bo", "Cy"})
            AddShown(app, party, name);
        QCOMPARE(Column(party, 0), (QStringList{"Ann", "Bo", "Cy"}));
        QVERIFY(!Enabled(party, "cmdMoveDown"));  // the last one added is selected

        // With row 0 selected, Move Up is disabled. Move Down swaps Ann with Bo, and the selection
        // follows Ann to row 1.
        ClickMember(party, 0);
        QCOMPARE(SelectedMember(party), 0);
        QVERIFY(!Enabled(party, "cmdMoveUp"));
        Click(party, "cmdMoveDown");
        QCOMPARE(Column(party, 0), (QStringList{"Bo", "Ann", "Cy"}));
        QCOMPARE(SelectedMember(party), 1);

        // Down selects Ann at row 2. Alt+U then swaps her with Cy, and the selection follows her
        // to row 1.
        QTest::keyClick(Members(party), Qt::Key_Down);
        QCOMPARE(SelectedMember(party), 2);
        AltKeyAndWait(party, Qt::Key_U);
        QCOMPARE(Column(party, 0), (QStringList{"Bo", "Cy", "Ann"}));
        QCOMPARE(SelectedMember(party), 1);
        // Alt+R removes Cy at row 1. The selection stays at row 1, which now holds Ann.
        AltKeyAndWait(party, Qt::Key_R);
        QCOMPARE(Column(party, 0), (QStringList{"Bo", "Ann"}));
        QCOMPARE(SelectedMember(party), 1);
        // Up selects Bo at row 0, and Alt+D moves him below Ann.
        QTest::keyClick(Members(party), Qt::Key_Up);
        AltKeyAndWait(party, Qt::Key_D);
        QCOMPARE(Column(party, 0), (QStringList{"Ann", "Bo"}));
        // Two removals empty the table. With no member left, Remove and Save Party are disabled
        // again.
        Click(party, "cmdRemove");
        Click(party, "cmdRemove");
        QCOMPARE(Members(party)->rowCount(), 0);
        QVERIFY(!Enabled(party, "cmdRemove"));
        QVERIFY(!Enabled(party, "cmdSaveParty"));
    }

    void aMemberOpensInTheMainWindowAsItWasAdded() {
        Tolvenar app;
        app.Start();
        // The scores are queued after Start, so they feed the Reroll click that follows.
        app.random.Scores({9, 13, 14, 10, 11, 15});
        Click(app.Window(), "cmdReroll");
        QStringList added;
        // The six labels shown after this roll are kept, to compare with what the member shows
        // when it is opened later.
        for (int a = 0; a < kAbilityCount; ++a)
            added << LabelText(app.Window(), QString("lblStat_%1").arg(a));
        PartyWindow& party = OpenPartyWindow(app);
        AddShown(app, party, "Ann");
        const QString addedClass = Items(app.Window(), "lstClass").value(0);

        Click(app.Window(), "cmdReroll");  // every die in the middle: 12 everywhere
        QCOMPARE(ShownScore(app, 0), QString("12"));
        Type(app.Window(), "txtName", "Someone else");
        ClickMember(party, 0);
        // The draw count stays the same across Open Member, which shows the scores come from what
        // was stored and not from a new roll.
        const int drawnBefore = app.random.drawn;
        Click(party, "cmdOpenMember");
        QCOMPARE(app.random.drawn, drawnBefore);  // shown as it was added: nothing drawn again
        for (int a = 0; a < kAbilityCount; ++a)
            QCOMPARE(LabelText(app.Window(), QString("lblStat_%1").arg(a)), added.at(a));
        QCOMPARE(gui_input::Text(app.Window(), "txtName"), QString("Ann"));
        QCOMPARE(Items(app.Window(), "lstClass").value(SelectedRow(app.Window(), "lstClass")), addedClass);

        // Enter on a row opens it too.
        Click(app.Window(), "cmdReroll");
        // The party window is activated and the table given focus, so that Return goes to the
        // table. The reroll just before it changes the main window first, so the member's scores
        // must come back.
        gui_input::Activate(&party);
        Members(party)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Members(party), Qt::Key_Return);
        QCOMPARE(gui_input::Text(app.Window(), "txtName"), QString("Ann"));
        QCOMPARE(LabelText(app.Window(), "lblStat_5"), added.at(5));
    }
};

}  // namespace
}  // namespace qel::tolvenar::test

// QTEST_MAIN builds main and runs each private slot of PartyWindowTest in turn. The moc include
// below supplies the Q_OBJECT code.
QTEST_MAIN(qel::tolvenar::test::PartyWindowTest)
#include "party_window_gui_test.moc"
