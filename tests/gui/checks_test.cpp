// What Quillorn says about rules Tolvenar would refuse: on accepting a race or class, on saving,
// and in the Check rules window (Ctrl+K), all driven by real clicks and keys.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "editor/ui/main_window.h"
#include "gui_test_support.h"
#include "ui/scripted_dialog_service.h"

using namespace qel::gui_test;
using qel::MessageAnswer;
using qel::quillorn::MainWindow;
using qel::ui::ScriptedDialogService;

class ChecksTest : public QObject {
    Q_OBJECT

  private:
    // "Checked", one race (human, allowing the fighter) and one class, opened from folder/checked.Qel.
    static QString OpenRules(MainWindow& window, const QString& folder, int wisdomAdjustment = 0) {
        qel::EditorRules rules = qel::editor::StartEditor().Rules;
        rules.SystemName = "Checked";
        rules.Classes = {MakeClass("Fighter")};
        rules.Races = {MakeRace("human", {0})};
        rules.Races[0].AbilityAdj[4] = static_cast<std::int16_t>(wisdomAdjustment);
        const QString path = folder + "/checked.Qel";
        WriteRules(path, rules);
        window.OpenCommandLine(path.toStdString());
        return path;
    }

    static void ActivateDialog(QDialog& dialog) {
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
    }

    static QByteArray FileBytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

  private slots:
    void acceptingARaceTolvenarRefusesAsksAndGoesBackOrKeepsIt_data() {
        QTest::addColumn<bool>("acceptAnyway");
        QTest::newRow("go back") << false;
        QTest::newRow("accept anyway") << true;
    }

    void acceptingARaceTolvenarRefusesAsksAndGoesBackOrKeepsIt() {
        QFETCH(bool, acceptAnyway);
        QTemporaryDir folder;
        ScriptedDialogService dialogs;
        MainWindow window(dialogs, folder.path());
        OpenRules(window, folder.path());
        bool openAfterAnswer = false, adjustmentFocused = false;
        dialogs.QueueAnswer(acceptAnyway ? MessageAnswer::Yes : MessageAnswer::No);
        dialogs.QueueDialog([&](QDialog& race) {
            ActivateDialog(race);
            Type(race, "txtRaceAdj_4", "-4");
            Click(race, "cmdAccept");
            openAfterAnswer = race.isVisible();
            if (openAfterAnswer)
                adjustmentFocused = QTest::qWaitFor([&] { return Find<QLineEdit>(race, "txtRaceAdj_4")->hasFocus(); });
        });
        DoubleClickRow(Find<QListWidget>(window, "lstRaces"), 0);

        QCOMPARE(dialogs.Messages().size(), std::size_t{1});  // the question only
        const qel::Message& question = dialogs.Messages().back();
        QCOMPARE(question.Title, std::string("Tolvenar would refuse these rules"));
        QVERIFY(question.Text.find("race \"human\": an accepted Wis of 3 with the adjustment -4 gives -1") !=
                std::string::npos);
        QVERIFY(question.Text.find("(box: Adj of Wis)") != std::string::npos);
        QCOMPARE(question.YesText, std::string("Accept anyway"));
        QCOMPARE(question.NoText, std::string("Go back"));
        QCOMPARE(openAfterAnswer, !acceptAnyway);
        QCOMPARE(adjustmentFocused, !acceptAnyway);
        QCOMPARE(window.State().Rules.Races[0].AbilityAdj[4], acceptAnyway ? -4 : 0);
        QCOMPARE(window.State().Modified, acceptAnyway);
    }

    void goingBackFromAClassFocusesTheGoldBoxAtFault() {
        QTemporaryDir folder;
        ScriptedDialogService dialogs;
        MainWindow window(dialogs, folder.path());
        OpenRules(window, folder.path());
        bool bonusFocused = false;
        dialogs.QueueAnswer(MessageAnswer::No);
        dialogs.QueueDialog([&](QDialog& cls) {
            ActivateDialog(cls);
            Type(cls, "txtGold_2", "4000");
            Click(cls, "cmdAccept");
            bonusFocused =
                cls.isVisible() && QTest::qWaitFor([&] { return Find<QLineEdit>(cls, "txtGold_2")->hasFocus(); });
        });
        DoubleClickRow(Find<QListWidget>(window, "lstClasses"), 0);
        QVERIFY(bonusFocused);
        QVERIFY(dialogs.Messages().back().Text.find("class \"Fighter\": starting gold of 40010 gold pieces") !=
                std::string::npos);
        QCOMPARE(window.State().Rules.Classes[0].GoldDice[2], std::int16_t{0});
    }

    void savingRulesTolvenarRefusesAsksOnceAndCancelWritesNothing() {
        QTemporaryDir folder;
        ScriptedDialogService dialogs;
        MainWindow window(dialogs, folder.path());
        const QString path = OpenRules(window, folder.path(), -5);
        const QByteArray before = FileBytes(path);
        Type(window, "txtSystemName", "Renamed");

        dialogs.QueueAnswer(MessageAnswer::No);
        Click(window, "cmdSaveSystem");
        QCOMPARE(dialogs.Messages().size(), std::size_t{1});
        const qel::Message& question = dialogs.Messages().back();
        QCOMPARE(question.YesText, std::string("Save anyway"));
        QCOMPARE(question.NoText, std::string("Cancel"));
        QVERIFY(question.Text.find("- race \"human\": an accepted Wis of 3 with the adjustment -5") !=
                std::string::npos);
        QCOMPARE(FileBytes(path), before);
        QVERIFY(window.State().Modified);

        dialogs.QueueAnswer(MessageAnswer::Yes);
        Click(window, "cmdSaveSystem");
        QCOMPARE(dialogs.Messages().size(), std::size_t{2});
        QVERIFY(FileBytes(path).contains("\r\nRenamed\r\n"));
        QVERIFY(!window.State().Modified);
        QCOMPARE(dialogs.Unanswered(), 0);
    }

    void savingRulesTolvenarLoadsAsksNothing() {
        QTemporaryDir folder;
        ScriptedDialogService dialogs;
        MainWindow window(dialogs, folder.path());
        const QString path = OpenRules(window, folder.path());
        Type(window, "txtSystemName", "Renamed");
        Click(window, "cmdSaveSystem");
        QVERIFY(dialogs.Messages().empty());
        QVERIFY(FileBytes(path).contains("\r\nRenamed\r\n"));
    }

    void ctrlKListsTheProblemsAndADoubleClickOpensTheRaceAtTheBox() {
        QTemporaryDir folder;
        ScriptedDialogService dialogs;
        MainWindow window(dialogs, folder.path());
        OpenRules(window, folder.path(), -4);
        QStringList rowsBefore, rowsAfter;
        QString summaryAfter;
        bool openedAtTheBox = false;
        dialogs.QueueDialog([&](QDialog& check) {
            ActivateDialog(check);
            rowsBefore = Items(check, "lstProblems");
            DoubleClickRow(Find<QListWidget>(check, "lstProblems"), 0);
            rowsAfter = Items(check, "lstProblems");
            summaryAfter = Find<QLabel>(check, "lblSummary")->text();
        });
        dialogs.QueueDialog([&](QDialog& race) {
            ActivateDialog(race);
            openedAtTheBox = QTest::qWaitFor([&] { return Find<QLineEdit>(race, "txtRaceAdj_4")->hasFocus(); });
            auto* adjustment = Find<QLineEdit>(race, "txtRaceAdj_4");
            QTest::keyClick(adjustment, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(adjustment, "0");
            Click(race, "cmdAccept");
        });
        Activate(&window);
        QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);

        QCOMPARE(dialogs.DialogsRun(), QStringList({"dlgCheckRules", "frmRace"}));
        QCOMPARE(rowsBefore.size(), 1);
        QVERIFY(rowsBefore[0].startsWith("line 188: error: race \"human\": an accepted Wis of 3"));
        QVERIFY(rowsBefore[0].endsWith("(box: Adj of Wis)"));
        QVERIFY(openedAtTheBox);
        QVERIFY(rowsAfter.isEmpty());
        QVERIFY(summaryAfter.startsWith("No problems"));
        QCOMPARE(window.State().Rules.Races[0].AbilityAdj[4], std::int16_t{0});
    }

    void enterOnAWarningOpensTheClassAtItsBox() {
        QTemporaryDir folder;
        ScriptedDialogService dialogs;
        MainWindow window(dialogs, folder.path());
        qel::EditorRules rules = qel::editor::StartEditor().Rules;
        rules.SystemName = "Warned";
        rules.Classes = {MakeClass("Fighter"), MakeClass("Giant-slayer")};
        rules.Classes[1].MinScores[0] = 25;
        rules.Races = {MakeRace("human", {0, 1})};
        WriteRules(folder.path() + "/warned.Qel", rules);
        window.OpenCommandLine((folder.path() + "/warned.Qel").toStdString());
        bool strengthFocused = false;
        QStringList rows;
        dialogs.QueueDialog([&](QDialog& check) {
            ActivateDialog(check);
            rows = Items(check, "lstProblems");
            auto* list = Find<QListWidget>(check, "lstProblems");
            ClickRow(list, 1);
            QTest::keyClick(list, Qt::Key_Return);
        });
        dialogs.QueueDialog([&](QDialog& cls) {
            ActivateDialog(cls);
            strengthFocused = QTest::qWaitFor([&] { return Find<QLineEdit>(cls, "txtClassMin_0")->hasFocus(); });
        });
        Activate(&window);
        QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
        // The one race listing the class never gives it, so the pair is named and the class too.
        QCOMPARE(rows.size(), 2);
        QVERIFY(
            rows[0].contains(": warning: race \"human\": class \"Giant-slayer\" needs Str 25, but this race "
                             "reaches at most 18"));
        QVERIFY(rows[1].contains(": warning: class \"Giant-slayer\": no race can reach its Min Scores"));
        QCOMPARE(dialogs.DialogsRun(), QStringList({"dlgCheckRules", "frmClass"}));
        QVERIFY(strengthFocused);
    }
};

QTEST_MAIN(ChecksTest)
#include "checks_test.moc"
