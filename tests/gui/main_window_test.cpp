// Quillorn's main window: building rules, removing classes and pasting into its boxes, driven through
// its controls. Its file buttons: file_buttons_test.
#include <QClipboard>
#include <QDialog>
#include <QTest>

#include "editor/ui/main_window.h"
#include "gui_test_support.h"
#include "homebrew.h"
#include "rules/editor_reader.h"
#include "scripted_dialog_service.h"

using namespace qel::gui_test;
using qel::Message;
using qel::MessageAnswer;
using qel::quillorn::MainWindow;
using qel::ui::ScriptedDialogService;

// Each slot starts its own application and rules, so no slot depends on what another left behind.
class MainWindowTest : public QObject {
    Q_OBJECT

  private:
    // The race's class list as the race dialog shows it.
    static QStringList RaceClassesShown(MainWindow& window, ScriptedDialogService& dialogs) {
        QStringList shown;
        dialogs.QueueDialog([&shown](QDialog& race) { shown = Items(race, "lstRaceClasses"); });
        Select(window, "lstRaces", 0);
        Click(window, "cmdModifyRace");
        return shown;
    }

  private slots:
    // Any message, any handler still queued, or a dialog without a handler means the build took a
    // path the script did not expect.
    void aRulesSetBuiltFromNothingIsSavedAndReadBack() {
        Quillorn app;
        QString path = BuildHomebrewInWindows(app.window, app.dialogs, app.folder.path());
        QVERIFY(app.dialogs.Messages().empty());
        QVERIFY(app.dialogs.AllUsed());
        QCOMPARE(app.dialogs.Unanswered(), 0);
        auto read = qel::ReadEditorRulesFile(path.toStdString());
        QVERIFY2(read.Ok(), read.Error().Message().c_str());
        // The built files are split at CRLF, so a mismatch is reported line by line instead of as
        // one long string.
        QCOMPARE(QString::fromStdString(qel::BuildRulesFile(read.Value().Rules).Value()).split("\r\n"),
                 QString::fromStdString(qel::BuildRulesFile(ExpectedHomebrew()).Value()).split("\r\n"));
        // The state is compared with the expected rules as well as the file, so a field the file
        // does not write is also checked.
        QVERIFY(app.State().Rules == ExpectedHomebrew());
        QCOMPARE(Items(app.window, "lstClasses"), QStringList({"Fighter", "Thief"}));
        QCOMPARE(Items(app.window, "lstRaces"), QStringList({"human"}));
        QVERIFY(!app.State().Modified());
    }

    // The expected lists show the four classes were A, B, C and D; removing an earlier class moves
    // the later indices down by one, for example D from 3 to 2 and C from 2 to 1.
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
        Quillorn app;
        OpenFourClasses(app);
        Select(app.window, "lstClasses", removed);
        Click(app.window, "cmdRemoveClass");
        QTEST(Items(app.window, "lstClasses"), "classes");
        // Removal leaves no row current, which is why the second Remove below finds nothing to act
        // on.
        QCOMPARE(Find<QListWidget>(app.window, "lstClasses")->currentRow(), -1);
        // Comparing a vector column through QTEST needs the metatype declared after the class.
        QTEST(app.State().Rules.Races[0].Classes, "indices");
        QTEST(RaceClassesShown(app.window, app.dialogs), "raceClasses");
        Click(app.window, "cmdRemoveClass");  // nothing selected any more: nothing happens
        QCOMPARE(app.State().Rules.ClassCount(), 3);
    }

    // Each CR, LF or tab becomes one blank, but a CR LF pair becomes a single blank:
    // "Two\r\nlines" shows as "Two lines", while the lone CR in "\t12\r" still gives a trailing
    // blank.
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
        Quillorn app;
        OpenFourClasses(app);
        auto paste = [&](QWidget& into) {
            QLineEdit* edit = Find<QLineEdit>(into, box);
            Activate(edit);
            QTest::mouseClick(edit, Qt::LeftButton);
            // Ctrl+A first selects the whole text, so the paste replaces what the box held instead
            // of being inserted into it.
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QApplication::clipboard()->setText(pasted);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(edit->text(), shown);
        };
        // The rules name box is on the main window and goes into the state at once, with no dialog
        // to accept.
        if (box == "txtSystemName") {
            paste(app.window);
            QCOMPARE(app.State().Rules.SystemName, shown.toStdString());
            return;
        }
        app.dialogs.QueueDialog([&](QDialog& race) {
            paste(race);
            Click(race, "cmdAccept");
        });
        Select(app.window, "lstRaces", 0);
        Click(app.window, "cmdModifyRace");
        const qel::EditorRace& race = app.State().Rules.Races[0];
        if (box == "txtRaceName")
            QCOMPARE(race.Name, shown.toStdString());
        else
            QCOMPARE(race.MinScores[0], std::uint8_t{12});
    }
};

// QTest's data table stores values as QVariant, which needs this declaration for the index vector
// column.
Q_DECLARE_METATYPE(std::vector<std::int16_t>)

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
