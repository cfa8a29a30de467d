// Quillorn's file buttons and closing: Load Rules, Save As and Save Rules with their questions,
// refusals and failures, and the title that names the file and marks unsaved changes.
#include <QDialog>
#include <QFile>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

#include "editor/load_save.h"
#include "editor/ui/main_window.h"
#include "gui_test_support.h"
#include "rules/editor_reader.h"
#include "scripted_dialog_service.h"

using namespace qel::gui_test;
using qel::Message;
using qel::MessageAnswer;
using qel::quillorn::MainWindow;
using qel::ui::ScriptedDialogService;

// Drives Quillorn's load, save and close paths through a scripted dialog service. Each test builds
// a Quillorn fixture, queues the file-window scripts and message answers it expects, then clicks
// the window's buttons or closes it. It then checks the recorded messages, the list of dialogs
// run, the window title, and what is really on disk by reading the file back with
// ReadEditorRulesFile. Every queued script or answer is put in place before the click or close
// that raises it.
class FileButtonsTest : public QObject {
    Q_OBJECT

  private:
    // Queues one file-window script that types the name into txtFileName and presses cmdActivate;
    // call it before the click that opens the file window.
    static void SaveAs(ScriptedDialogService& dialogs, const QString& name) {
        dialogs.QueueDialog([name](QDialog& files) {
            Type(files, "txtFileName", name);
            Click(files, "cmdActivate");
        });
    }

  private slots:
    // Rules with no name, no race and no class give a single message holding all three sentences,
    // not one message per gap, and nothing is written.
    void savingNothingGivesOneMessageWithAllThreeSentences() {
        Quillorn app;
        SaveAs(app.dialogs, "empty");
        Click(app.window, "cmdSaveSystem");
        QCOMPARE(app.dialogs.Messages().size(), std::size_t{1});
        const Message& message = app.dialogs.Messages().front();
        QCOMPARE(message.Text, std::string("You need a name for this system. You need at least 1 race. "
                                           "You need at least 1 class. "));
        QCOMPARE(message.Title, std::string("Not enough information"));
        QVERIFY(!QFile::exists(app.Path("empty.Qel")));
        Click(app.window, "cmdSaveSystem");  // the name was kept: no dialog this time
        // Only the first click's frmFiles is recorded, so the second Save Rules reused the kept
        // name.
        QCOMPARE(app.dialogs.DialogsRun(), QStringList({"frmFiles"}));
        QCOMPARE(app.dialogs.Messages().size(), std::size_t{2});
    }

    // "mine" has no extension, so ".Qel" is added; "other.QEL" already ends in the extension in
    // another case, so nothing is added, which shows the check ignores case.
    void saveAsAddsTheExtensionOnlyWhenMissing() {
        Quillorn app;
        OpenFourClasses(app);
        SaveAs(app.dialogs, "mine");
        Click(app.window, "cmdSaveAs");
        SaveAs(app.dialogs, "other.QEL");
        Click(app.window, "cmdSaveAs");
        QVERIFY(QFile::exists(app.Path("mine.Qel")));
        QVERIFY(QFile::exists(app.Path("other.QEL")));
        QVERIFY(!QFile::exists(app.Path("other.QEL.Qel")));
        // The last Save As becomes the current file.
        QCOMPARE(app.State().CurrentFileName(), std::string("other.QEL"));
        QVERIFY(app.dialogs.Messages().empty());
    }

    // Each row gives the answer to the unsaved-changes question, whether close() then succeeds,
    // and whether four.Qel ends up holding the typed name.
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
        Quillorn app;
        OpenFourClasses(app);
        app.window.show();
        QVERIFY(app.window.close());  // just loaded: nothing to ask
        QVERIFY(app.dialogs.Messages().empty());
        app.window.show();
        Type(app.window, "txtSystemName", "Changed");
        // The answer is queued before close() because closing with a changed name is what raises
        // the question.
        app.dialogs.QueueAnswer(MessageAnswer(answer));
        bool closed = app.window.close();
        QCOMPARE(app.dialogs.Messages().size(), std::size_t{1});
        QCOMPARE(app.dialogs.Messages().front().Buttons, qel::MessageButtons::YesNoCancel);
        QTEST(closed, "closes");
        // The file is read back from disk, so the "saved" column checks what the answer actually
        // wrote, not only the editor state.
        auto read = qel::ReadEditorRulesFile(app.Path("four.Qel").toStdString());
        QVERIFY(read.Ok());
        QTEST(read.Value().Rules.SystemName == "Changed", "saved");
    }

    // Unchanged rules, then Save As onto a read-only file: the refusal, after which the confirmed
    // name is current (Save Rules goes there) but the rules are not in it, so the title marks
    // them unsaved and closing asks about them.
    void aFailedSaveAsLeavesItsNameWithTheUnsavedMark() {
        Quillorn app;
        OpenFourClasses(app);
        qel::gui_input::WriteFile(app.Path("ro.Qel"), "old contents");
        // With only read permission the write fails, so Save As ends in an "Error" message.
        QVERIFY(QFile::setPermissions(app.Path("ro.Qel"), QFile::ReadOwner | QFile::ReadGroup));
        QCOMPARE(app.window.windowTitle(), QString("four.Qel - Qel Quillorn v2"));
        SaveAs(app.dialogs, "ro");
        Click(app.window, "cmdSaveAs");
        QCOMPARE(app.dialogs.Messages().size(), std::size_t{1});
        QCOMPARE(app.dialogs.Messages()[0].Title, std::string("Error"));
        // The refused name is now current and carries the unsaved mark, although the rules
        // themselves were never changed.
        QCOMPARE(app.window.windowTitle(), QString("ro.Qel* - Qel Quillorn v2"));
        app.window.show();
        // Cancel to the close question keeps the window open; the question is the second message
        // recorded.
        app.dialogs.QueueAnswer(MessageAnswer::Cancel);
        QVERIFY(!app.window.close());
        QCOMPARE(app.dialogs.Messages().size(), std::size_t{2});
        QCOMPARE(app.dialogs.Messages()[1].Buttons, qel::MessageButtons::YesNoCancel);
        // Once the file may be written, Save Rules writes there without asking for a name.
        QVERIFY(QFile::setPermissions(app.Path("ro.Qel"), QFile::ReadOwner | QFile::WriteOwner));
        Click(app.window, "cmdSaveSystem");
        // Still only the Save As file window: Save Rules asked for no name.
        QCOMPARE(app.dialogs.DialogsRun(), QStringList{"frmFiles"});
        QCOMPARE(app.window.windowTitle(), QString("ro.Qel - Qel Quillorn v2"));
        auto saved = qel::ReadEditorRulesFile(app.Path("ro.Qel").toStdString());
        QVERIFY(saved.Ok());
        QCOMPARE(saved.Value().Rules.SystemName, std::string("Four"));
        QVERIFY(app.window.close());
    }

    // Save As to a new name, then "Cancel" to the question about rules Tolvenar refuses: nothing is
    // written, the name is current, and the title says so, with the mark.
    void saveAsCancelledAtTheProblemQuestionShowsTheNewNameUnsaved() {
        Quillorn app;
        qel::EditorRules rules = qel::editor::StartEditor().Rules;
        rules.SystemName = "Refused";
        rules.Classes = {MakeClass("Fighter")};
        rules.Races = {MakeRace("human", {0})};
        rules.Races[0].AbilityAdj[4] = -5;  // an accepted Wis of 3 would become -2
        app.Open("refused.Qel", rules);
        QCOMPARE(app.window.windowTitle(), QString("refused.Qel - Qel Quillorn v2"));
        SaveAs(app.dialogs, "other");
        // No is the answer queued here, and the question labels that button "Cancel", as the
        // NoText check below shows.
        app.dialogs.QueueAnswer(MessageAnswer::No);
        Click(app.window, "cmdSaveAs");
        QCOMPARE(app.dialogs.Messages().size(), std::size_t{1});
        QCOMPARE(app.dialogs.Messages()[0].NoText, std::string("Cancel"));
        // The refused rules are not written under the new name, yet the title switches to it with
        // the mark.
        QVERIFY(!QFile::exists(app.Path("other.Qel")));
        QCOMPARE(app.window.windowTitle(), QString("other.Qel* - Qel Quillorn v2"));
    }

    // Rows: whether the name was changed, the answer to the question, whether the file window then
    // opens, and whether four.Qel gets the change. The "nothing changed" row queues no answer,
    // because no question is asked.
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
        Quillorn app;
        OpenFourClasses(app);
        if (changed) {
            Type(app.window, "txtSystemName", "Changed");
            app.dialogs.QueueAnswer(MessageAnswer(answer));
        }
        // The file window is always cancelled, so no file is ever loaded and the box keeps
        // whatever name it held.
        app.dialogs.QueueDialog([](QDialog& files) { Click(files, "cmbCancel"); });
        Click(app.window, "cmdLoadSystem");
        QCOMPARE(app.dialogs.Messages().size(), std::size_t{changed ? 1u : 0u});
        if (changed) {
            QCOMPARE(app.dialogs.Messages().front().Buttons, qel::MessageButtons::YesNoCancel);
            // The expected text comes from a fresh state marked modified, so the test follows
            // UnsavedChangesQuestion's wording instead of repeating it.
            qel::editor::EditorState changedState;
            changedState.MarkModified();
            QCOMPARE(app.dialogs.Messages().front().Text, qel::editor::UnsavedChangesQuestion(changedState)->Text);
        }
        QCOMPARE(app.dialogs.DialogsRun(), fileWindowShown ? QStringList{"frmFiles"} : QStringList{});
        auto read = qel::ReadEditorRulesFile(app.Path("four.Qel").toStdString());
        QVERIFY(read.Ok());
        QTEST(read.Value().Rules.SystemName == "Changed", "saved");
        // Even after No the typed name stays, because the cancelled file window loaded nothing
        // over it.
        QCOMPARE(Text(app.window, "txtSystemName"), QString(changed ? "Changed" : "Four"));
    }

    // The file window confirms a file whose first lines look right but whose rules are broken.
    void aFailedLoadKeepsTheFileBeingEditedForSaveRules() {
        QTemporaryDir offered;  // where the file window starts; the file being edited is elsewhere
        Quillorn app(offered.path());
        OpenFourClasses(app);
        QFile broken(offered.filePath("broken.Qel"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("Qel Game System Format 2\r\nBroken\r\n 9\r\n");
        broken.close();
        app.dialogs.QueueDialog([](QDialog& files) {
            auto* list = Find<QListView>(files, "File1");
            // Retries until the list holds the single file, as it may still be empty when the
            // window first runs.
            QTRY_VERIFY(list->model()->rowCount(list->rootIndex()) == 1);
            Activate(list);
            // Home highlights the only file, which makes the window show that file's system name
            // in lblSystemName.
            QTest::keyClick(list, Qt::Key_Home);
            QCOMPARE(Find<QLabel>(files, "lblSystemName")->text(), QString("Broken"));
            Click(files, "cmdActivate");
        });
        Click(app.window, "cmdLoadSystem");
        // The one message is the load refusal; the current file and its unmarked title are
        // unchanged.
        QCOMPARE(app.dialogs.Messages().size(), std::size_t{1});
        QCOMPARE(app.State().CurrentFileName(), std::string("four.Qel"));
        QCOMPARE(app.window.windowTitle(), QString("four.Qel - Qel Quillorn v2"));
        Type(app.window, "txtSystemName", "Still four");
        Click(app.window, "cmdSaveSystem");
        // Only the load's file window ran: Save Rules went straight to four.Qel.
        QCOMPARE(app.dialogs.DialogsRun(), QStringList{"frmFiles"});
        auto saved = qel::ReadEditorRulesFile(app.Path("four.Qel").toStdString());
        QVERIFY(saved.Ok());
        QCOMPARE(saved.Value().Rules.SystemName, std::string("Still four"));
        // The broken file still holds exactly its bytes, so the save did not touch it.
        QVERIFY(broken.open(QIODevice::ReadOnly));
        QCOMPARE(broken.readAll(), QByteArray("Qel Game System Format 2\r\nBroken\r\n 9\r\n"));
    }

    void theTitleNamesTheFileAndMarksUnsavedChanges() {
        Quillorn app;
        QCOMPARE(app.window.windowTitle(), QString("Qel Quillorn v2"));
        Type(app.window, "txtSystemName", "New");
        // With no file open, the title has no file name and the mark follows the program name.
        QCOMPARE(app.window.windowTitle(), QString("Qel Quillorn v2*"));
        OpenFourClasses(app);
        QCOMPARE(app.window.windowTitle(), QString("four.Qel - Qel Quillorn v2"));
        // Looked at and accepted unchanged: still nothing to save.
        app.dialogs.QueueDialog([](QDialog& race) { Click(race, "cmdAccept"); });
        Select(app.window, "lstRaces", 0);
        Click(app.window, "cmdModifyRace");
        app.dialogs.QueueDialog([](QDialog& cls) { Click(cls, "cmdAccept"); });
        Select(app.window, "lstClasses", 1);
        Click(app.window, "cmdModifyClass");
        // Both edit dialogs ran in order and were accepted, yet nothing counts as changed.
        QCOMPARE(app.dialogs.DialogsRun(), QStringList({"frmRace", "frmClass"}));
        QVERIFY(!app.State().Modified());
        QCOMPARE(app.window.windowTitle(), QString("four.Qel - Qel Quillorn v2"));
        app.dialogs.QueueDialog([](QDialog& race) {
            Type(race, "txtRaceMax_0", "17");
            Click(race, "cmdAccept");
        });
        Click(app.window, "cmdModifyRace");  // the race picked before stays picked
        // The typed 17 reached the first maximum score, so this accept marks the rules as changed.
        QCOMPARE(app.State().Rules.Races[0].MaxScores[0], std::uint8_t{17});
        QCOMPARE(app.window.windowTitle(), QString("four.Qel* - Qel Quillorn v2"));
        Click(app.window, "cmdSaveSystem");
        // Save Rules clears the mark.
        QCOMPARE(app.window.windowTitle(), QString("four.Qel - Qel Quillorn v2"));
    }

    void aRefusedLoadKeepsTheRulesAndNamesTheLine() {
        Quillorn app;
        OpenFourClasses(app);
        QFile broken(app.Path("broken.Qel"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("Qel Game System Format 2\r\nBroken\r\n 9\r\n");
        broken.close();
        // The path is passed wrapped in double quotes as one command-line string.
        app.window.OpenCommandLine(("\"" + app.Path("broken.Qel") + "\"").toStdString());
        QCOMPARE(app.dialogs.Messages().size(), std::size_t{1});
        // The message names the line where reading stopped; only that fragment is matched, not the
        // whole text.
        QVERIFY(app.dialogs.Messages().front().Text.find("(line 4: ") != std::string::npos);
        // The refused load leaves the shown rules, all four classes and the current file as they
        // were.
        QCOMPARE(Text(app.window, "txtSystemName"), QString("Four"));
        QCOMPARE(Items(app.window, "lstClasses").size(), 4);
        QCOMPARE(app.State().CurrentFileName(), std::string("four.Qel"));
    }
};

// QTEST_MAIN builds main() to run every private slot; each _data slot supplies the rows for the
// test of the same name.
QTEST_MAIN(FileButtonsTest)
#include "file_buttons_test.moc"
