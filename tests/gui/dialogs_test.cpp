// The race, class, modifier and terminology dialogs, opened from the main window.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTest>

#include "editor/ui/main_window.h"
#include "gui_test_support.h"
#include "scripted_dialog_service.h"

using namespace qel::gui_test;
using qel::ui::ScriptedDialogService;

class DialogsTest : public QObject {
    Q_OBJECT

  private:
    // A window holding custom names and tables, one cleric and one race, opened from a file.
    static void OpenCustomRules(Quillorn& app) {
        // Starts from the editor's default rules and changes only what the tests read back.
        qel::EditorRules rules = qel::editor::StartEditor().Rules;
        rules.SystemName = "Custom";
        rules.Names.AbilityNames[0] = "Might";
        rules.Tables.DexMod(12, 1) = 33;
        // Score 12 holds 9 here, yet after Reset the languages box shows 3 at score 12. The tables
        // test relies on that difference.
        rules.Tables.IntMod(12) = 9;
        qel::EditorClass cleric = MakeClass("Cleric");
        // The gold dice are expected to show as "3d6+0" in the three gold boxes after Import.
        cleric.GoldDice = {3, 6, 0};
        cleric.MinScores = {9, 0, 0, 0, 0, 0};
        cleric.SavingThrows = {14, 16, 15, 17, 17};
        cleric.WeaponProficiencies = 1;
        cleric.NonweaponProficiencies = 4;
        rules.Classes = {cleric};
        rules.Races = {MakeRace("human", {0})};
        app.Open("custom.Qel", rules);
    }

    // Moves the keyboard focus as a person clicking into the box does.
    static void FocusOn(QWidget* box) {
        // A real mouse click is used so the box gets the focus events a click gives. QTRY_VERIFY
        // waits, because the focus can arrive after the click returns.
        QTest::mouseClick(box, Qt::LeftButton);
        QTRY_VERIFY(box->hasFocus());
    }

  private slots:
    // Leaving the box reformats what was typed. Zero, minus zero and non-numbers leave it empty,
    // positives gain a "+", leading zeros drop ("007" shows "+7"), and fractions are kept ("2.5"
    // shows "+2.5").
    void aThiefSkillBoxShowsTheSignedFormOnLeaving_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("positive") << "5"
                                  << "+5";
        QTest::newRow("zero") << "0"
                              << "";
        QTest::newRow("minus zero") << "-0"
                                    << "";
        QTest::newRow("letter") << "x"
                                << "";
        QTest::newRow("negative") << "-4"
                                  << "-4";
        QTest::newRow("leading zeros") << "007"
                                       << "+7";
        QTest::newRow("fraction") << "2.5"
                                  << "+2.5";
    }

    void aThiefSkillBoxShowsTheSignedFormOnLeaving() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Quillorn app;
        QString whileTyping, afterLeaving;
        app.dialogs.QueueDialog([&](QDialog& race) {
            // The dialog is made the active window first, since focus and focus-out events that
            // trigger the reformat need an active window.
            QApplication::setActiveWindow(&race);
            QVERIFY(QTest::qWaitForWindowActive(&race));
            FocusOn(Find<QLineEdit>(race, "txtThiefAdj_3"));
            Type(race, "txtThiefAdj_3", typed);
            whileTyping = Text(race, "txtThiefAdj_3");
            FocusOn(Find<QLineEdit>(race, "txtThiefAdj_4"));
            afterLeaving = Text(race, "txtThiefAdj_3");
        });
        Click(app.window, "cmdAddRace");
        // No reformatting may happen while the box still has the focus.
        QCOMPARE(whileTyping, typed);
        QCOMPARE(afterLeaving, shown);
    }

    void numberBoxesSelectTheirTextOnFocusButAdjustmentsDoNot() {
        Quillorn app;
        QStringList selected;
        app.dialogs.QueueDialog([&](QDialog& race) {
            QApplication::setActiveWindow(&race);
            QVERIFY(QTest::qWaitForWindowActive(&race));
            // The defaults expected are 3 for a minimum and 18 for a maximum. The minimum and
            // maximum boxes select their text on focus, while the adjustment box and the name
            // select nothing.
            for (const char* name : {"txtRaceMin_1", "txtRaceAdj_1", "txtRaceMax_1", "txtRaceName"}) {
                FocusOn(Find<QLineEdit>(race, name));
                QTest::qWait(20);  // the selection settles after the focus event
                selected << Find<QLineEdit>(race, name)->selectedText();
            }
        });
        Click(app.window, "cmdAddRace");
        QCOMPARE(selected, QStringList({"3", "", "18", ""}));
    }

    void importFillsOnlyTheFiguresOfThePickedClass() {
        Quillorn app;
        OpenCustomRules(app);
        // Name, thief base and extra points are typed before Import so the test can show that
        // Import leaves them alone.
        app.dialogs.QueueDialog([&app](QDialog& cls) {
            Type(cls, "txtClassName", "Priest");
            Click(cls, "chkThiefBase_2");
            Type(cls, "txtThiefBase_2", "25");
            Type(cls, "txtExtra", "5");
            // The class picker is reused for Import, titled and labelled for selecting rather than
            // adding.
            app.dialogs.QueueDialog([](QDialog& picker) {
                QCOMPARE(picker.windowTitle(), QString("Select a class"));
                QCOMPARE(Find<QAbstractButton>(picker, "cmdAdd")->text(), QString("&Select"));
                Select(picker, "lstClasses", 0);
                Click(picker, "cmdAdd");
            });
            Click(cls, "cmdImport");
            // Only the figures of the picked Cleric are copied: gold, minimums, saving throws and
            // proficiencies.
            QCOMPARE(Text(cls, "txtGold_0") + "d" + Text(cls, "txtGold_1") + "+" + Text(cls, "txtGold_2"),
                     QString("3d6+0"));
            QCOMPARE(Text(cls, "txtClassMin_0"), QString("9"));
            QCOMPARE(Text(cls, "txtClassSavingThrow_4"), QString("17"));
            QCOMPARE(Text(cls, "txtWeaponProficiencies"), QString("1"));
            QCOMPARE(Text(cls, "txtNonweaponProficiencies"), QString("4"));
            QCOMPARE(Text(cls, "txtClassName"), QString("Priest"));
            QCOMPARE(Text(cls, "txtThiefBase_2"), QString("25"));
            QCOMPARE(Text(cls, "txtExtra"), QString("5"));
            QVERIFY(Find<QAbstractButton>(cls, "chkThiefBase_2")->isChecked());
            Click(cls, "cmdAccept");
        });
        Click(app.window, "cmdAddClass");
        QCOMPARE(Items(app.window, "lstClasses"), QStringList({"Cleric", "Priest"}));
        const qel::EditorClass& priest = app.State().Rules.Classes.at(1);
        QCOMPARE(priest.GoldDice[0], std::int16_t{3});
        // With only thief box 2 checked, the skills value is expected to be 4 (1 << 2).
        QCOMPARE(priest.ThiefSkills, std::uint8_t{4});
        QCOMPARE(priest.ThiefBase[2], std::uint8_t{25});
        QCOMPARE(priest.ExtraThiefPoints, std::int16_t{5});
    }

    void modifiersResetThenCancelLeavesTheTables() {
        Quillorn app;
        OpenCustomRules(app);
        // A full copy of the rules, compared whole after Cancel.
        qel::EditorRules before = app.State().Rules;
        app.dialogs.QueueDialog([](QDialog& modifiers) {
            QCOMPARE(Find<QComboBox>(modifiers, "cmbWhichDex")->currentText(), QString("Dex"));
            QCOMPARE(Find<QComboBox>(modifiers, "cmbWhichInt")->itemText(0), QString("Might"));
            // No score is chosen when the window opens, so the value boxes start empty.
            QCOMPARE(Text(modifiers, "txtDexMod_1"), QString());
            Choose(modifiers, "cmbDexMod", 10);  // score 12
            QCOMPARE(Text(modifiers, "txtDexMod_1"), QString("33"));
            Click(modifiers, "cmdReset");
            // Reset clears the score choice to −1 as well as the values.
            QCOMPARE(Find<QComboBox>(modifiers, "cmbDexMod")->currentIndex(), -1);
            QCOMPARE(Text(modifiers, "txtDexMod_1"), QString());
            Choose(modifiers, "cmbIntMod", 10);
            // After Reset, score 12 shows 3 rather than the file's 9, but only in the window's
            // working copy.
            QCOMPARE(Text(modifiers, "txtLanguages"), QString("3"));  // the default shows in the working copy
            Click(modifiers, "cmdCancel");
        });
        Click(app.window, "cmdModifiers");
        // Cancel drops the Reset and every change, leaving the rules exactly as before.
        QVERIFY(app.State().Rules == before);
    }

    void terminologyResetThenCancelKeepsTheDefaults() {
        Quillorn app;
        OpenCustomRules(app);
        app.dialogs.QueueDialog([](QDialog& terminology) {
            QCOMPARE(Text(terminology, "txtAbilityName_0"), QString("Might"));
            // Saving throw labels are numbered from 1, so index 4 reads "Saving Throw 5".
            QCOMPARE(Find<QLabel>(terminology, "lblSavingThrowName_4")->text(), QString("Saving Throw 5"));
            Click(terminology, "cmdReset");
            QCOMPARE(Text(terminology, "txtAbilityName_0"), QString("Str"));
            QCOMPARE(Text(terminology, "txtSavingThrowName_0"), QString(" vs poison, paralysis, or death magic"));
            Type(terminology, "txtAbilityName_1", "Typed but cancelled");
            Click(terminology, "cmdCancel");
        });
        Click(app.window, "cmdTerminology");
        // Reset is expected to hold even though Cancel follows, while the text typed after it is
        // dropped. The names equal the defaults and the rules count as modified.
        QVERIFY(app.State().Rules.Names == qel::editor::StartEditor().Rules.Names);
        QVERIFY(app.State().Modified());
    }

    // A value the tables cannot hold, typed at one score while another is shown by the time of
    // Accept: the refusal, then the window shows the refused value's score and puts the cursor in
    // its box with the text selected, so that the user can type over it.
    void modifiersGoBackToTheRefusedBox_data() {
        QTest::addColumn<QString>("scoreBox");
        QTest::addColumn<QString>("valueBox");
        QTest::newRow("thief skill") << "cmbDexMod"
                                     << "txtDexMod_3";
        QTest::newRow("languages") << "cmbIntMod"
                                   << "txtLanguages";
    }
    void modifiersGoBackToTheRefusedBox() {
        QFETCH(QString, scoreBox);
        QFETCH(QString, valueBox);
        Quillorn app;
        app.dialogs.QueueDialog([&](QDialog& modifiers) {
            // Index 9 is score 11 by the index = score − 2 rule, and index 13 is score 15.
            Choose(modifiers, scoreBox, 9);  // score 11
            // 40000 is beyond what either table value can hold, so Accept must refuse it.
            Type(modifiers, valueBox, "40000");
            Choose(modifiers, scoreBox, 13);  // score 15, which shows another value
            QVERIFY(Text(modifiers, valueBox) != "40000");
            Click(modifiers, "cmdAccept");
            QVERIFY(modifiers.isVisible());
            // After the refusal the window returns to score 11, where the refused value was typed,
            // not score 15, which was shown at Accept.
            QCOMPARE(Find<QComboBox>(modifiers, scoreBox)->currentIndex(), 9);
            auto* box = Find<QLineEdit>(modifiers, valueBox);
            QCOMPARE(box->text(), QString("40000"));
            QTRY_VERIFY(box->hasFocus());
            QCOMPARE(box->selectedText(), QString("40000"));
            QTest::keyClicks(box, "12");  // types over the refused value
            Click(modifiers, "cmdAccept");
        });
        Click(app.window, "cmdModifiers");
        QCOMPARE(app.dialogs.Messages().size(), std::size_t{1});
        // The refusal message names the score of the refused value.
        QVERIFY(app.dialogs.Messages()[0].Text.find("at score 11") != std::string::npos);
        const qel::ModifierTables& tables = app.State().Rules.Tables;
        // The value typed over the refusal lands at score 11 in whichever table the data row
        // chose.
        QCOMPARE(scoreBox == "cmbDexMod" ? int(tables.DexMod(11, 3)) : int(tables.IntMod(11)), 12);
    }

    // The access key of a frame's caption goes to the frame's first control, in the class window as
    // in the race window, wherever the cursor was.
    void aFramesAccessKeyGoesToItsFirstControl_data() {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("startBox");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("class, Alt+T from the name") << "cmdAddClass"
                                                    << "txtClassName" << int(Qt::Key_T) << "chkThiefBase_0";
        QTest::newRow("class, Alt+T from a base value") << "cmdAddClass"
                                                        << "txtThiefBase_3" << int(Qt::Key_T) << "chkThiefBase_0";
        QTest::newRow("class, Alt+T from the minimums") << "cmdAddClass"
                                                        << "txtClassMin_2" << int(Qt::Key_T) << "chkThiefBase_0";
        QTest::newRow("class, Alt+M") << "cmdAddClass"
                                      << "txtThiefBase_3" << int(Qt::Key_M) << "txtClassMin_0";
        QTest::newRow("class, Alt+S from a saving throw")
            << "cmdAddClass"
            << "txtClassSavingThrow_4" << int(Qt::Key_S) << "txtClassSavingThrow_0";
        QTest::newRow("race, Alt+S from an adjustment") << "cmdAddRace"
                                                        << "txtRaceAdj_4" << int(Qt::Key_S) << "txtRaceMin_0";
        QTest::newRow("race, Alt+T from the name") << "cmdAddRace"
                                                   << "txtRaceName" << int(Qt::Key_T) << "txtThiefAdj_0";
        QTest::newRow("race, Alt+T from an adjustment") << "cmdAddRace"
                                                        << "txtThiefAdj_5" << int(Qt::Key_T) << "txtThiefAdj_0";
    }
    void aFramesAccessKeyGoesToItsFirstControl() {
        QFETCH(QString, opener);
        QFETCH(QString, startBox);
        QFETCH(int, key);
        Quillorn app;
        QString reached;
        app.dialogs.QueueDialog([&](QDialog& form) {
            // The cursor starts in the data row's box so the access key is tried from different
            // places in the form.
            FocusOn(Find<QWidget>(form, startBox));
            // Alt plus the caption's letter is sent to whatever holds the focus, as a key press
            // would reach it.
            QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), Qt::AltModifier);
            // "(none)" stands in the result when no widget has the focus, so the comparison fails
            // with a readable name.
            reached = QApplication::focusWidget() != nullptr ? QApplication::focusWidget()->objectName() : "(none)";
        });
        Click(app.window, opener);
        // QTEST compares the reached name against the data row's expected column.
        QTEST(reached, "expected");
    }
};

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
