// Quillorn's main window: building, removing, saving and closing, driven through its controls.
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

#include "editor/load_save.h"
#include "editor/ui/main_window.h"
#include "gui_test_support.h"
#include "homebrew.h"
#include "rules/editor_reader.h"
#include "ui/scripted_dialog_service.h"

using namespace qel::gui_test;
using qel::Message;
using qel::MessageAnswer;
using qel::quillorn::MainWindow;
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

    // Unchanged rules, then Save As onto a read-only file: the refusal, after which the confirmed
    // name is current (Save Rules goes there) but the rules are not in it, so the title marks
    // them unsaved and closing asks about them.
    void aFailedSaveAsLeavesItsNameWithTheUnsavedMark() {
        QTemporaryDir folder;
        ScriptedDialogService dialogs;
        MainWindow window(dialogs, folder.path());
        OpenFourClasses(window, folder.path());
        qel::gui_input::WriteFile(folder.filePath("ro.Qel"), "old contents");
        QVERIFY(QFile::setPermissions(folder.filePath("ro.Qel"), QFile::ReadOwner | QFile::ReadGroup));
        QCOMPARE(window.windowTitle(), QString("four.Qel - Qel Quillorn v2"));
        SaveAs(dialogs, "ro");
        Click(window, "cmdSaveAs");
        QCOMPARE(dialogs.Messages().size(), std::size_t{1});
        QCOMPARE(dialogs.Messages()[0].Title, std::string("Error"));
        QCOMPARE(window.windowTitle(), QString("ro.Qel* - Qel Quillorn v2"));
        window.show();
        dialogs.QueueAnswer(MessageAnswer::Cancel);
        QVERIFY(!window.close());
        QCOMPARE(dialogs.Messages().size(), std::size_t{2});
        QCOMPARE(dialogs.Messages()[1].Buttons, qel::MessageButtons::YesNoCancel);
        // Once the file may be written, Save Rules writes there without asking for a name.
        QVERIFY(QFile::setPermissions(folder.filePath("ro.Qel"), QFile::ReadOwner | QFile::WriteOwner));
        Click(window, "cmdSaveSystem");
        QCOMPARE(dialogs.DialogsRun(), QStringList{"frmFiles"});
        QCOMPARE(window.windowTitle(), QString("ro.Qel - Qel Quillorn v2"));
        auto saved = qel::ReadRulesFileForEditor(folder.filePath("ro.Qel").toStdString());
        QVERIFY(saved.Ok());
        QCOMPARE(saved.Value().Rules.SystemName, std::string("Four"));
        QVERIFY(window.close());
    }

    // Save As to a new name, then "Cancel" to the question about rules Tolvenar refuses: nothing is
    // written, the name is current, and the title says so, with the mark.
    void saveAsCancelledAtTheProblemQuestionShowsTheNewNameUnsaved() {
        QTemporaryDir folder;
        ScriptedDialogService dialogs;
        MainWindow window(dialogs, folder.path());
        qel::EditorRules rules = qel::editor::StartEditor().Rules;
        rules.SystemName = "Refused";
        rules.Classes = {MakeClass("Fighter")};
        rules.Races = {MakeRace("human", {0})};
        rules.Races[0].AbilityAdj[4] = -5;  // an accepted Wis of 3 would become -2
        WriteRules(folder.path() + "/refused.Qel", rules);
        window.OpenCommandLine((folder.path() + "/refused.Qel").toStdString());
        QCOMPARE(window.windowTitle(), QString("refused.Qel - Qel Quillorn v2"));
        SaveAs(dialogs, "other");
        dialogs.QueueAnswer(MessageAnswer::No);
        Click(window, "cmdSaveAs");
        QCOMPARE(dialogs.Messages().size(), std::size_t{1});
        QCOMPARE(dialogs.Messages()[0].NoText, std::string("Cancel"));
        QVERIFY(!QFile::exists(folder.filePath("other.Qel")));
        QCOMPARE(window.windowTitle(), QString("other.Qel* - Qel Quillorn v2"));
    }

    void loadingOverUnsavedChangesAsksFirst_data() {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("fileWindowShown");
        QTest::addColumn<bool>("saved");
        QTest::newRow("nothing changed") << false << int(MessageAnswer::Ok) << true << false;
        QTest::newRow("cancel") << true << int(MessageAnswer::Cancel) << false << false;
        QTest::newRow("no") << true << int(MessageAnswer::No) << true << false;
        QTest::newRow("yes") << true << int(MessageAnswer::Yes) << true << true;
    }

    void loadingOverUnsavedChangesAsksFirst() {
        QFETCH(bool, changed);
        QFETCH(int, answer);
        QFETCH(bool, fileWindowShown);
        QTemporaryDir folder;
        ScriptedDialogService dialogs;
        MainWindow window(dialogs, folder.path());
        OpenFourClasses(window, folder.path());
        if (changed) {
            Type(window, "txtSystemName", "Changed");
            dialogs.QueueAnswer(MessageAnswer(answer));
        }
        dialogs.QueueDialog([](QDialog& files) { Click(files, "cmbCancel"); });
        Click(window, "cmdLoadSystem");
        QCOMPARE(dialogs.Messages().size(), std::size_t{changed ? 1u : 0u});
        if (changed) {
            QCOMPARE(dialogs.Messages().front().Buttons, qel::MessageButtons::YesNoCancel);
            qel::editor::EditorState changedState;
            changedState.Modified = true;
            QCOMPARE(dialogs.Messages().front().Text, qel::editor::UnsavedChangesQuestion(changedState)->Text);
        }
        QCOMPARE(dialogs.DialogsRun(), fileWindowShown ? QStringList{"frmFiles"} : QStringList{});
        auto read = qel::ReadRulesFileForEditor((folder.path() + "/four.Qel").toStdString());
        QVERIFY(read.Ok());
        QTEST(read.Value().Rules.SystemName == "Changed", "saved");
        QCOMPARE(Text(window, "txtSystemName"), QString(changed ? "Changed" : "Four"));
    }

    // The file window confirms a file whose first lines look right but whose rules are broken.
    void aFailedLoadKeepsTheFileBeingEditedForSaveRules() {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath("edited") && QDir(folder.path()).mkpath("offered"));
        ScriptedDialogService dialogs;
        MainWindow window(dialogs, folder.filePath("offered"));
        OpenFourClasses(window, folder.filePath("edited"));
        QFile broken(folder.filePath("offered/broken.Qel"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("Qel Game System Format 2\r\nBroken\r\n 9\r\n");
        broken.close();
        dialogs.QueueDialog([](QDialog& files) {
            auto* list = Find<QListView>(files, "File1");
            QTRY_VERIFY(list->model()->rowCount(list->rootIndex()) == 1);
            Activate(list);
            QTest::keyClick(list, Qt::Key_Home);
            QCOMPARE(Find<QLabel>(files, "lblSystemName")->text(), QString("Broken"));
            Click(files, "cmdActivate");
        });
        Click(window, "cmdLoadSystem");
        QCOMPARE(dialogs.Messages().size(), std::size_t{1});
        QCOMPARE(window.State().CurrentFileName, std::string("four.Qel"));
        QCOMPARE(window.windowTitle(), QString("four.Qel - Qel Quillorn v2"));
        Type(window, "txtSystemName", "Still four");
        Click(window, "cmdSaveSystem");
        QCOMPARE(dialogs.DialogsRun(), QStringList{"frmFiles"});
        auto saved = qel::ReadRulesFileForEditor(folder.filePath("edited/four.Qel").toStdString());
        QVERIFY(saved.Ok());
        QCOMPARE(saved.Value().Rules.SystemName, std::string("Still four"));
        QVERIFY(broken.open(QIODevice::ReadOnly));
        QCOMPARE(broken.readAll(), QByteArray("Qel Game System Format 2\r\nBroken\r\n 9\r\n"));
    }

    void theTitleNamesTheFileAndMarksUnsavedChanges() {
        QTemporaryDir folder;
        ScriptedDialogService dialogs;
        MainWindow window(dialogs, folder.path());
        QCOMPARE(window.windowTitle(), QString("Qel Quillorn v2"));
        Type(window, "txtSystemName", "New");
        QCOMPARE(window.windowTitle(), QString("Qel Quillorn v2*"));
        OpenFourClasses(window, folder.path());
        QCOMPARE(window.windowTitle(), QString("four.Qel - Qel Quillorn v2"));
        // Looked at and accepted unchanged: still nothing to save.
        dialogs.QueueDialog([](QDialog& race) { Click(race, "cmdAccept"); });
        Select(window, "lstRaces", 0);
        Click(window, "cmdModifyRace");
        dialogs.QueueDialog([](QDialog& cls) { Click(cls, "cmdAccept"); });
        Select(window, "lstClasses", 1);
        Click(window, "cmdModifyClass");
        QCOMPARE(dialogs.DialogsRun(), QStringList({"frmRace", "frmClass"}));
        QVERIFY(!window.State().Modified);
        QCOMPARE(window.windowTitle(), QString("four.Qel - Qel Quillorn v2"));
        dialogs.QueueDialog([](QDialog& race) {
            Type(race, "txtRaceMax_0", "17");
            Click(race, "cmdAccept");
        });
        Click(window, "cmdModifyRace");  // the race picked before stays picked
        QCOMPARE(window.State().Rules.Races[0].MaxScores[0], std::uint8_t{17});
        QCOMPARE(window.windowTitle(), QString("four.Qel* - Qel Quillorn v2"));
        Click(window, "cmdSaveSystem");
        QCOMPARE(window.windowTitle(), QString("four.Qel - Qel Quillorn v2"));
    }

    void pastedLineBreaksAndTabsBecomeBlanks_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::newRow("rules name") << "txtSystemName"
                                    << "Two\r\nlines\tand a tab\n"
                                    << "Two lines and a tab ";
        QTest::newRow("race name") << "txtRaceName"
                                   << "Half\nelf"
                                   << "Half elf";
        QTest::newRow("number box") << "txtRaceMin_0"
                                    << "\t12\r"
                                    << " 12 ";
    }

    void pastedLineBreaksAndTabsBecomeBlanks() {
        QFETCH(QString, box);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QTemporaryDir folder;
        ScriptedDialogService dialogs;
        MainWindow window(dialogs, folder.path());
        OpenFourClasses(window, folder.path());
        auto paste = [&](QWidget& into) {
            QLineEdit* edit = Find<QLineEdit>(into, box);
            Activate(edit);
            QTest::mouseClick(edit, Qt::LeftButton);
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QApplication::clipboard()->setText(pasted);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(edit->text(), shown);
        };
        if (box == "txtSystemName") {
            paste(window);
            QCOMPARE(window.State().Rules.SystemName, shown.toStdString());
            return;
        }
        dialogs.QueueDialog([&](QDialog& race) {
            paste(race);
            Click(race, "cmdAccept");
        });
        Select(window, "lstRaces", 0);
        Click(window, "cmdModifyRace");
        const qel::EditorRace& race = window.State().Rules.Races[0];
        if (box == "txtRaceName")
            QCOMPARE(race.Name, shown.toStdString());
        else
            QCOMPARE(race.MinScores[0], std::uint8_t{12});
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
        QCOMPARE(window.State().CurrentFileName, std::string("four.Qel"));
    }
};

Q_DECLARE_METATYPE(std::vector<std::int16_t>)

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
