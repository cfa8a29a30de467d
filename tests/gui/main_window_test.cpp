// Quillorn's main window: building, removing, saving and closing, driven through its controls.
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "editor/ui/main_window.h"
#include "gui_test_support.h"
#include "homebrew.h"
#include "rules/editor_reader.h"
#include "ui/scripted_dialog_service.h"

using namespace qel::gui_test;
using qel::Message;
using qel::MessageAnswer;
using qel::editor::ui::MainWindow;
using qel::ui::ScriptedDialogService;

class MainWindowTest : public QObject {
    Q_OBJECT

  private:
    static void SaveAs(ScriptedDialogService& dialogs, const QString& name) {
        dialogs.QueueDialog([name](QDialog& files) {
            Type(files, "txtFileName", name);
            Click(files, "cmdActivate");
        });
    }

    // Classes A, B, C, D and one race allowing classes 0, 2, 3 (A, C, D), opened from the command line.
    static void OpenFourClasses(MainWindow& window, const QString& folder) {
        qel::EditorRules rules = qel::editor::StartEditor().Rules;
        rules.SystemName = "Four";
        for (const char* name : {"A", "B", "C", "D"})
            rules.Classes.push_back(MakeClass(name));
        rules.Races = {MakeRace("r", {0, 2, 3})};
        WriteRules(folder + "/four.Qel", rules);
        window.OpenCommandLine((folder + "/four.Qel").toStdString());
    }

    // The race's class list as the race dialog shows it.
    static QStringList RaceClassesShown(MainWindow& window, ScriptedDialogService& dialogs) {
        QStringList shown;
        dialogs.QueueDialog([&shown](QDialog& race) { shown = Items(race, "lstRaceClasses"); });
        Select(window, "lstRaces", 0);
        Click(window, "cmdModifyRace");
        return shown;
    }

  private slots:
    void aRulesSetBuiltFromNothingIsSavedAndReadBack() {
        QTemporaryDir folder;
        ScriptedDialogService dialogs;
        MainWindow window(dialogs, folder.path());
        QString path = BuildHomebrewInWindows(window, dialogs, folder.path());
        QVERIFY(dialogs.Messages().empty());
        QVERIFY(dialogs.AllUsed());
        QCOMPARE(dialogs.Unanswered(), 0);
        auto read = qel::ReadRulesFileForEditor(path.toStdString());
        QVERIFY2(read.Ok(), read.Error().Message().c_str());
        QCOMPARE(QString::fromStdString(qel::BuildRulesFile(read.Value().Rules).Value()).split("\r\n"),
                 QString::fromStdString(qel::BuildRulesFile(ExpectedHomebrew()).Value()).split("\r\n"));
        QVERIFY(window.State().Rules == ExpectedHomebrew());
        QCOMPARE(Items(window, "lstClasses"), QStringList({"Fighter", "Thief"}));
        QCOMPARE(Items(window, "lstRaces"), QStringList({"human"}));
        QVERIFY(!window.State().Modified);
    }

    void removingAClassRenumbersEveryRaceList_data() {
        QTest::addColumn<int>("removed");
        QTest::addColumn<QStringList>("classes");
        QTest::addColumn<QStringList>("raceClasses");
        QTest::addColumn<std::vector<std::int16_t>>("indices");
        QTest::newRow("class 2") << 2 << QStringList{"A", "B", "D"} << QStringList{"A", "D"}
                                 << std::vector<std::int16_t>{0, 2};
        QTest::newRow("class 0") << 0 << QStringList{"B", "C", "D"} << QStringList{"D", "C"}
                                 << std::vector<std::int16_t>{2, 1};
    }

    void removingAClassRenumbersEveryRaceList() {
        QFETCH(int, removed);
        QTemporaryDir folder;
        ScriptedDialogService dialogs;
        MainWindow window(dialogs, folder.path());
        OpenFourClasses(window, folder.path());
        Select(window, "lstClasses", removed);
        Click(window, "cmdRemoveClass");
        QTEST(Items(window, "lstClasses"), "classes");
        QCOMPARE(Find<QListWidget>(window, "lstClasses")->currentRow(), -1);
        QTEST(window.State().Rules.Races[0].Classes, "indices");
        QTEST(RaceClassesShown(window, dialogs), "raceClasses");
        Click(window, "cmdRemoveClass");  // nothing selected any more: nothing happens
        QCOMPARE(window.State().Rules.ClassCount(), 3);
    }

    void savingNothingGivesOneMessageWithAllThreeSentences() {
        QTemporaryDir folder;
        ScriptedDialogService dialogs;
        MainWindow window(dialogs, folder.path());
        SaveAs(dialogs, "empty");
        Click(window, "cmdSaveSystem");
        QCOMPARE(dialogs.Messages().size(), std::size_t{1});
        const Message& message = dialogs.Messages().front();
        QCOMPARE(message.Text, std::string("You need a name for this system. You need at least 1 race. "
                                           "You need at least 1 class. "));
        QCOMPARE(message.Title, std::string("Not enough information"));
        QVERIFY(!QFile::exists(folder.filePath("empty.Qel")));
        Click(window, "cmdSaveSystem");  // the name was kept: no dialog this time
        QCOMPARE(dialogs.DialogsRun(), QStringList({"frmFiles"}));
        QCOMPARE(dialogs.Messages().size(), std::size_t{2});
    }

    void saveAsAddsTheExtensionOnlyWhenMissing() {
        QTemporaryDir folder;
        ScriptedDialogService dialogs;
        MainWindow window(dialogs, folder.path());
        OpenFourClasses(window, folder.path());
        SaveAs(dialogs, "mine");
        Click(window, "cmdSaveAs");
        SaveAs(dialogs, "other.QEL");
        Click(window, "cmdSaveAs");
        QVERIFY(QFile::exists(folder.filePath("mine.Qel")));
        QVERIFY(QFile::exists(folder.filePath("other.QEL")));
        QVERIFY(!QFile::exists(folder.filePath("other.QEL.Qel")));
        QCOMPARE(window.State().CurrentFileName, std::string("other.QEL"));
        QVERIFY(dialogs.Messages().empty());
    }

    void closingWithUnsavedChangesAsks_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saved");
        QTest::newRow("cancel") << int(MessageAnswer::Cancel) << false << false;
        QTest::newRow("no") << int(MessageAnswer::No) << true << false;
        QTest::newRow("yes") << int(MessageAnswer::Yes) << true << true;
    }

    void closingWithUnsavedChangesAsks() {
        QFETCH(int, answer);
        QTemporaryDir folder;
        ScriptedDialogService dialogs;
        MainWindow window(dialogs, folder.path());
        OpenFourClasses(window, folder.path());
        window.show();
        QVERIFY(window.close());  // just loaded: nothing to ask
        QVERIFY(dialogs.Messages().empty());
        window.show();
        Type(window, "txtSystemName", "Changed");
        dialogs.QueueAnswer(MessageAnswer(answer));
        bool closed = window.close();
        QCOMPARE(dialogs.Messages().size(), std::size_t{1});
        QCOMPARE(dialogs.Messages().front().Buttons, qel::MessageButtons::YesNoCancel);
        QTEST(closed, "closes");
        auto read = qel::ReadRulesFileForEditor((folder.path() + "/four.Qel").toStdString());
        QVERIFY(read.Ok());
        QTEST(read.Value().Rules.SystemName == "Changed", "saved");
    }

    void aRefusedLoadKeepsTheRulesAndNamesTheLine() {
        QTemporaryDir folder;
        ScriptedDialogService dialogs;
        MainWindow window(dialogs, folder.path());
        OpenFourClasses(window, folder.path());
        QFile broken(folder.filePath("broken.Qel"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("Qel Game System Format 2\r\nBroken\r\n 9\r\n");
        broken.close();
        window.OpenCommandLine(("\"" + folder.filePath("broken.Qel") + "\"").toStdString());
        QCOMPARE(dialogs.Messages().size(), std::size_t{1});
        QVERIFY(dialogs.Messages().front().Text.find("(line 4: ") != std::string::npos);
        QCOMPARE(Text(window, "txtSystemName"), QString("Four"));
        QCOMPARE(Items(window, "lstClasses").size(), 4);
    }
};

Q_DECLARE_METATYPE(std::vector<std::int16_t>)

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
