// "Why not?" and the steps through the characters rolled so far, by the keys and the menu as the
// player uses them; the help window keeps Alt+Left and Alt+Right to itself while it has the keyboard.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBrowser>

#include "generator/ui/help_topics.h"
#include "shown_character.h"
#include "tolvenar_gui_support.h"
#include "ui/help_viewer.h"

namespace qel::tolvenar::test {
namespace {

// A key pressed where the keyboard is.
void TypeKey(int key, Qt::KeyboardModifiers modifiers = {}) {
    // An exception stops the whole test, where a failed QVERIFY here would return only from this
    // helper and let the test go on.
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr)
        throw std::runtime_error("no control has the keyboard focus");
    QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
}

bool Enabled(Tolvenar& app, const char* item) {
    return Find<QAction>(app.Window(), item)->isEnabled();
}

class HistoryTest : public QObject {
    Q_OBJECT

  private slots:
    void WhyNotIsChosenByItsAccessKeyAndTellsEveryReason() {
        Tolvenar app;
        // The scores are set before Start, so the first character shown has them. With Con 9,
        // Dwarf (needs 11) and Halfling (needs 10) are not offered, and the text must explain
        // both.
        app.random.Scores({12, 9, 9, 10, 11, 13});
        app.Start();
        Activate(app.Window());
        // Choosing Half-elf makes the class part of the text about Half-elf. Paladin appears twice
        // there, once as closed to the race and once for Cha 13 against 17.
        Select(app.Window(), "lstRace", RowOf(app.Window(), "lstRace", "Half-elf"));
        QString text, title;
        app.dialogs.QueueDialog([&](QDialog& why) {
            title = why.windowTitle();
            text = Find<QPlainTextEdit>(why, "txtWhyNot")->toPlainText();
            Activate(why);
            // Return closes the dialog, and the script checks that it is hidden before the modal
            // call returns.
            QTest::keyClick(&why, Qt::Key_Return);
            QVERIFY(!why.isVisible());
        });
        // N is the access key of the Why not? item in the Character menu.
        ChooseFromCharacterMenu(app, Qt::Key_N);
        QCOMPARE(app.dialogs.DialogsRun(), QStringList{"dlgWhyNot"});
        QCOMPARE(title, QString("Why not?"));
        const QStringList lines = text.split('\n');
        for (const char* line :
             {"  Dwarf: Con 9, needs at least 11", "  Halfling: Con 9, needs at least 10",
              "Classes Half-elf does not offer with these scores:", "  Paladin: not open to Half-elf",
              "  Paladin: Cha 13 after adjustment, needs 17", "  Bard: Dex 9 after adjustment, needs 12"})
            QVERIFY2(lines.contains(line), line);
        // Exactly the races missing from the list are explained.
        for (const char* race : {"Human", "Elf", "Gnome", "Half-elf"})
            QVERIFY(!text.contains(QString("  ") + race + ":"));
        // The race list holds exactly the four races that the text never explains.
        QCOMPARE(Items(app.Window(), "lstRace"), (QStringList{"Human", "Elf", "Gnome", "Half-elf"}));
    }

    void AltLeftAndAltRightShowEachCharacterAsItWasLeft() {
        Tolvenar app;
        app.Start();
        Activate(app.Window());
        // With only one character rolled, there is nothing to step to in either direction.
        QVERIFY(!Enabled(app, "itmPreviousCharacter"));
        QVERIFY(!Enabled(app, "itmNextCharacter"));
        Select(app.Window(), "lstRace", RowOf(app.Window(), "lstRace", "Dwarf"));
        Select(app.Window(), "lstClass", RowOf(app.Window(), "lstClass", "Fighter"));
        QTest::keyClicks(Find<QLineEdit>(app.Window(), "txtName"), "Maren");
        // Look captures the labels and details shown, so whole states can be compared later.
        const Shown first = Look(app);
        QVERIFY(first.details.contains("Dwarf Fighter"));

        app.random.Scores({15, 13, 12, 11, 10, 9});
        // The queued 0.9 is drawn after the scores and gives the new Fighter different gold from
        // the first.
        app.random.queue.push_back(0.9);  // other gold for the new Fighter
        // Ctrl+R rolls a new character, and the first is kept in the history with the name Maren
        // typed into it.
        TypeKey(Qt::Key_R, Qt::ControlModifier);
        Type(app.Window(), "txtName", "Tobin");
        const Shown second = Look(app);
        QVERIFY(second.labels != first.labels);
        QVERIFY(second.details != first.details);
        QVERIFY(Enabled(app, "itmPreviousCharacter"));
        QVERIFY(!Enabled(app, "itmNextCharacter"));

        // Alt+Left shows the first character again as it was left. Previous turns off because it
        // is the oldest.
        TypeKey(Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(Look(app), first);
        QVERIFY(!Enabled(app, "itmPreviousCharacter"));
        QVERIFY(Enabled(app, "itmNextCharacter"));
        // A second Alt+Left on the oldest character changes nothing.
        TypeKey(Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(Look(app), first);
        // Alt+Right brings back the second character, including the name Tobin typed after it was
        // rolled.
        TypeKey(Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(Look(app), second);
    }

    void TheMenuItemsStepByAccessKeyAndRollingFromAnEarlierOneAddsAtTheEnd() {
        Tolvenar app;
        app.Start();
        Activate(app.Window());
        // Two rerolls, all 13 and then all 14, follow the character from Start. That makes three
        // in the history.
        for (int total : {13, 14}) {
            app.random.Scores({total, total, total, total, total, total});
            Click(app.Window(), "cmdReroll");
        }
        ChooseFromCharacterMenu(app, Qt::Key_P);
        // Two steps back by P reach the character from Start, whose Str is 12.
        ChooseFromCharacterMenu(app, Qt::Key_P);
        QCOMPARE(LabelText(app.Window(), "lblStat_0"), QString("Str:  12"));
        // X steps forward one character, to the all-13 roll.
        ChooseFromCharacterMenu(app, Qt::Key_X);
        QCOMPARE(LabelText(app.Window(), "lblStat_0"), QString("Str:  13"));
        app.random.Scores({15, 15, 15, 15, 15, 15});
        // Rolling while the all-13 character is shown adds the new one at the end, not after it.
        // So Next is off, and stepping back passes 14, 13 and 12 in that order.
        Click(app.Window(), "cmdReroll");
        QVERIFY(!Enabled(app, "itmNextCharacter"));
        for (const char* str : {"Str:  14", "Str:  13", "Str:  12"}) {
            TypeKey(Qt::Key_Left, Qt::AltModifier);
            QCOMPARE(LabelText(app.Window(), "lblStat_0"), QString(str));
        }
    }

    // Loading rules brings back the characters rolled under them; the one shown joins the end.
    void LoadingTheRulesBringsBackTheirHistory() {
        Tolvenar app;
        app.Start();
        Activate(app.Window());
        app.random.Scores({13, 13, 13, 13, 13, 13});
        Click(app.Window(), "cmdReroll");
        app.random.Scores({14, 14, 14, 14, 14, 14});
        Click(app.Window(), "cmdReroll");
        // Loading the rules brings back the 13 and 14 rolled under them, and the shown 14 joins
        // the end. The first Alt+Left therefore lands on the earlier 14, leaving the label
        // unchanged, and the second lands on 13.
        Trigger(app.Window(), "itmDefaultSys");
        QVERIFY(Enabled(app, "itmPreviousCharacter"));
        QVERIFY(!Enabled(app, "itmNextCharacter"));
        QCOMPARE(LabelText(app.Window(), "lblStat_0"), QString("Str:  14"));
        TypeKey(Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(LabelText(app.Window(), "lblStat_0"), QString("Str:  14"));
        TypeKey(Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(LabelText(app.Window(), "lblStat_0"), QString("Str:  13"));
    }

    // Each window's Alt+Left and Alt+Right work only while that window has the keyboard.
    void TheHelpWindowKeepsItsOwnAltArrows() {
        // The viewer is declared before the app, so it outlives the app's windows.
        ui::HelpViewer viewer(TolvenarHelpBook());
        ui::HelpKey key(viewer);
        Tolvenar app;
        app.Start();
        app.random.Scores({13, 13, 13, 13, 13, 13});
        Click(app.Window(), "cmdReroll");

        Activate(app.Window());
        // F1 from the main window opens help. The test waits until the viewer has the keyboard.
        TypeKey(Qt::Key_F1);
        QTRY_VERIFY(viewer.isActiveWindow());
        auto* page = Find<QTextBrowser>(viewer, "HelpText");
        const QUrl mainPage = page->source();
        // Moving to the roll history topic gives the help window's Back a page to return to, the
        // main page seen first.
        viewer.ShowTopic(kHelpRollHistory);
        QTRY_VERIFY(viewer.isActiveWindow());
        QTest::keyClick(page, Qt::Key_Left, Qt::AltModifier);
        // The help window's Back button takes the key and clicks itself a moment later.
        QTRY_COMPARE(page->source(), mainPage);
        // Str still shows 13, the rerolled character.
        QCOMPARE(LabelText(app.Window(), "lblStat_0"), QString("Str:  13"));  // the main window heard nothing

        Activate(app.Window());
        TypeKey(Qt::Key_Left, Qt::AltModifier);
        // Alt+Left in the main window steps back to the character from Start, with Str 12.
        QCOMPARE(LabelText(app.Window(), "lblStat_0"), QString("Str:  12"));
        QCOMPARE(page->source(), mainPage);  // the help window heard nothing
        viewer.close();
    }
};

}  // namespace

}  // namespace qel::tolvenar::test

QTEST_MAIN(qel::tolvenar::test::HistoryTest)

#include "history_gui_test.moc"
