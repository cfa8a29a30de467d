// What Quillorn says about rules Tolvenar would refuse: on accepting a race or class, on saving,
// and in the Check rules window (Ctrl+K), all driven by real clicks and keys.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "editor/ui/main_window.h"
#include "gui_test_support.h"
#include "scripted_dialog_service.h"

using namespace qel::gui_test;
using qel::MessageAnswer;
using qel::ui::ScriptedDialogService;

// Drives Quillorn through a Quillorn fixture whose scripted dialog service receives message
// answers and dialog scripts before the click or key that opens them. The service also records
// every message shown and every dialog run. Each test builds small rules, opens a race or class
// dialog, saves, or opens the Check rules window with Ctrl+K. It then compares the recorded
// question texts, the dialogs in their order, which box holds focus, the stored rules, the
// modified flag and the bytes on disk.
class ChecksTest : public QObject {
    Q_OBJECT

  private:
    // "Checked", one race (human, allowing the fighter) and one class, opened from folder/checked.Qel.
    static QString OpenRules(Quillorn& app, int wisdomAdjustment = 0) {
        qel::EditorRules rules = qel::editor::StartEditor().Rules;
        rules.SystemName = "Checked";
        rules.Classes = {MakeClass("Fighter")};
        rules.Races = {MakeRace("human", {0})};
        // Index 4 is the Wis adjustment, the box txtRaceAdj_4. An accepted Wis of 3 with -4 gives
        // 3 - 4 = -1, which the checks refuse. The default 0 leaves rules that raise no question
        // on saving.
        rules.Races[0].AbilityAdj[4] = static_cast<std::int16_t>(wisdomAdjustment);
        return app.Open("checked.Qel", rules);
    }

    static void ActivateDialog(QDialog& dialog) {
        // Focus waits and keys typed in the dialog need it to be the active window.
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
    }

    static QByteArray FileBytes(const QString& path) {
        QFile file(path);
        // A file that cannot be opened reads as empty bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

  private slots:
    void acceptingARaceTolvenarRefusesAsksAndGoesBackOrKeepsIt_data() {
        // Each row answers the refusal question one way: false queues No (Go back), true queues
        // Yes (Accept anyway).
        QTest::addColumn<bool>("acceptAnyway");
        QTest::newRow("go back") << false;
        QTest::newRow("accept anyway") << true;
    }

    void acceptingARaceTolvenarRefusesAsksAndGoesBackOrKeepsIt() {
        QFETCH(bool, acceptAnyway);
        Quillorn app;
        OpenRules(app);
        bool openAfterAnswer = false, adjustmentFocused = false;
        // The question appears during the dialog's Accept, so its answer must be queued before the
        // dialog script runs.
        app.dialogs.QueueAnswer(acceptAnyway ? MessageAnswer::Yes : MessageAnswer::No);
        app.dialogs.QueueDialog([&](QDialog& race) {
            ActivateDialog(race);
            Type(race, "txtRaceAdj_4", "-4");
            Click(race, "cmdAccept");
            // A dialog still visible after the answer means Go back kept it open for correction.
            openAfterAnswer = race.isVisible();
            if (openAfterAnswer)
                adjustmentFocused = QTest::qWaitFor([&] { return Find<QLineEdit>(race, "txtRaceAdj_4")->hasFocus(); });
        });
        // The double-click opens the race dialog, and the queued script runs inside it.
        DoubleClickRow(Find<QListWidget>(app.window, "lstRaces"), 0);

        // Only the refusal question is expected, with no second confirmation after either answer.
        QCOMPARE(app.dialogs.Messages().size(), std::size_t{1});  // the question only
        const qel::Message& question = app.dialogs.Messages().back();
        QCOMPARE(question.Title, std::string("Tolvenar would refuse these rules"));
        QVERIFY(question.Text.find("race \"human\": an accepted Wis of 3 with the adjustment -4 gives -1") !=
                std::string::npos);
        QVERIFY(question.Text.find("(box: Adj of Wis)") != std::string::npos);
        QCOMPARE(question.YesText, std::string("Accept anyway"));
        QCOMPARE(question.NoText, std::string("Go back"));
        QCOMPARE(openAfterAnswer, !acceptAnyway);
        QCOMPARE(adjustmentFocused, !acceptAnyway);
        // Going back leaves the stored adjustment at 0 and the rules unmodified. Accepting anyway
        // stores -4 and marks the rules modified.
        QCOMPARE(app.State().Rules.Races[0].AbilityAdj[4], acceptAnyway ? -4 : 0);
        QCOMPARE(app.State().Modified(), acceptAnyway);
    }

    void goingBackFromAClassFocusesTheGoldBoxAtFault() {
        Quillorn app;
        OpenRules(app);
        bool bonusFocused = false;
        app.dialogs.QueueAnswer(MessageAnswer::No);
        app.dialogs.QueueDialog([&](QDialog& cls) {
            ActivateDialog(cls);
            // txtGold_2 is GoldDice[2], the bonus; after going back the stored value stays 0.
            Type(cls, "txtGold_2", "4000");
            Click(cls, "cmdAccept");
            bonusFocused =
                cls.isVisible() && QTest::qWaitFor([&] { return Find<QLineEdit>(cls, "txtGold_2")->hasFocus(); });
        });
        DoubleClickRow(Find<QListWidget>(app.window, "lstClasses"), 0);
        QVERIFY(bonusFocused);
        QVERIFY(app.dialogs.Messages().back().Text.find("class \"Fighter\": starting gold of 40010 gold pieces") !=
                std::string::npos);
        QCOMPARE(app.State().Rules.Classes[0].GoldDice[2], std::int16_t{0});
    }

    void savingRulesTolvenarRefusesAsksOnceAndCancelWritesNothing() {
        Quillorn app;
        // A -5 adjustment makes saving ask. The bytes are taken first so the test can prove that
        // Cancel writes nothing.
        const QString path = OpenRules(app, -5);
        const QByteArray before = FileBytes(path);
        Type(app.window, "txtSystemName", "Renamed");

        app.dialogs.QueueAnswer(MessageAnswer::No);
        Click(app.window, "cmdSaveSystem");
        // Each save attempt asks once, so the second attempt below brings the count to 2.
        QCOMPARE(app.dialogs.Messages().size(), std::size_t{1});
        const qel::Message& question = app.dialogs.Messages().back();
        QCOMPARE(question.YesText, std::string("Save anyway"));
        QCOMPARE(question.NoText, std::string("Cancel"));
        QVERIFY(question.Text.find("- race \"human\": an accepted Wis of 3 with the adjustment -5") !=
                std::string::npos);
        QCOMPARE(FileBytes(path), before);
        QVERIFY(app.State().Modified());

        app.dialogs.QueueAnswer(MessageAnswer::Yes);
        Click(app.window, "cmdSaveSystem");
        QCOMPARE(app.dialogs.Messages().size(), std::size_t{2});
        // The renamed system is written on its own CRLF-terminated line.
        QVERIFY(FileBytes(path).contains("\r\nRenamed\r\n"));
        QVERIFY(!app.State().Modified());
        // Zero means every queued answer was used.
        QCOMPARE(app.dialogs.Unanswered(), 0);
    }

    void savingRulesTolvenarLoadsAsksNothing() {
        Quillorn app;
        const QString path = OpenRules(app);
        Type(app.window, "txtSystemName", "Renamed");
        Click(app.window, "cmdSaveSystem");
        QVERIFY(app.dialogs.Messages().empty());
        QVERIFY(FileBytes(path).contains("\r\nRenamed\r\n"));
    }

    void ctrlKListsTheProblemsAndADoubleClickOpensTheRaceAtTheBox() {
        Quillorn app;
        // A -4 adjustment yields exactly one error row in the check list.
        OpenRules(app, -4);
        QStringList rowsBefore, rowsAfter;
        QString summaryAfter;
        bool openedAtTheBox = false;
        app.dialogs.QueueDialog([&](QDialog& check) {
            ActivateDialog(check);
            rowsBefore = Items(check, "lstProblems");
            // The double-click runs the race script queued below, which sets the adjustment to 0.
            // The list and summary read afterwards show the recheck.
            DoubleClickRow(Find<QListWidget>(check, "lstProblems"), 0);
            rowsAfter = Items(check, "lstProblems");
            summaryAfter = Find<QLabel>(check, "lblSummary")->text();
        });
        app.dialogs.QueueDialog([&](QDialog& race) {
            ActivateDialog(race);
            openedAtTheBox = QTest::qWaitFor([&] { return Find<QLineEdit>(race, "txtRaceAdj_4")->hasFocus(); });
            auto* adjustment = Find<QLineEdit>(race, "txtRaceAdj_4");
            // Ctrl+A selects the box's text, so typing "0" replaces -4 rather than adding to it.
            QTest::keyClick(adjustment, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(adjustment, "0");
            Click(race, "cmdAccept");
        });
        // The main window must be active for Ctrl+K to reach its shortcut.
        Activate(&app.window);
        QTest::keyClick(&app.window, Qt::Key_K, Qt::ControlModifier);

        // The race dialog opens from within the check window, so it is recorded second.
        QCOMPARE(app.dialogs.DialogsRun(), QStringList({"dlgCheckRules", "frmRace"}));
        QCOMPARE(rowsBefore.size(), 1);
        QVERIFY(rowsBefore[0].startsWith("line 188: error: race \"human\": an accepted Wis of 3"));
        QVERIFY(rowsBefore[0].endsWith("(box: Adj of Wis)"));
        QVERIFY(openedAtTheBox);
        QVERIFY(rowsAfter.isEmpty());
        QVERIFY(summaryAfter.startsWith("No problems"));
        QCOMPARE(app.State().Rules.Races[0].AbilityAdj[4], std::int16_t{0});
    }

    void enterOnAWarningOpensTheClassAtItsBox() {
        Quillorn app;
        qel::EditorRules rules = qel::editor::StartEditor().Rules;
        rules.SystemName = "Warned";
        rules.Classes = {MakeClass("Fighter"), MakeClass("Giant-slayer")};
        // MinScores[0] is Str (txtClassMin_0). Requiring 25 is above the 18 the human race
        // reaches, which gives a warning rather than an error.
        rules.Classes[1].MinScores[0] = 25;
        // The human race lists both classes, 0 and 1.
        rules.Races = {MakeRace("human", {0, 1})};
        app.Open("warned.Qel", rules);
        bool strengthFocused = false;
        QStringList rows;
        app.dialogs.QueueDialog([&](QDialog& check) {
            ActivateDialog(check);
            rows = Items(check, "lstProblems");
            auto* list = Find<QListWidget>(check, "lstProblems");
            // Row 1 is the class warning; Return on it opens that class with focus on its Str box.
            ClickRow(list, 1);
            QTest::keyClick(list, Qt::Key_Return);
        });
        app.dialogs.QueueDialog([&](QDialog& cls) {
            ActivateDialog(cls);
            strengthFocused = QTest::qWaitFor([&] { return Find<QLineEdit>(cls, "txtClassMin_0")->hasFocus(); });
        });
        Activate(&app.window);
        QTest::keyClick(&app.window, Qt::Key_K, Qt::ControlModifier);
        // The one race listing the class never gives it, so the pair is named and the class too.
        QCOMPARE(rows.size(), 2);
        QVERIFY(
            rows[0].contains(": warning: race \"human\": class \"Giant-slayer\" needs Str 25, but this race "
                             "reaches at most 18"));
        QVERIFY(rows[1].contains(": warning: class \"Giant-slayer\": no race can reach its Min Scores"));
        QCOMPARE(app.dialogs.DialogsRun(), QStringList({"dlgCheckRules", "frmClass"}));
        QVERIFY(strengthFocused);
    }
};

// QTEST_MAIN supplies main and runs each private slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ChecksTest)
#include "checks_test.moc"
