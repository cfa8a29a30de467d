// Quillorn handed a rules file the way a file manager hands it over: one argument holding the
// file's full path, which may run through folders with blanks and letters beyond ASCII and end in
// the extension in any letter case.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "editor/ui/main_window.h"
#include "gui_test_support.h"
#include "rules/editor_reader.h"
#include "scripted_dialog_service.h"

using namespace qel::gui_test;
using qel::ui::ScriptedDialogService;

class FileManagerOpenTest : public QObject {
    Q_OBJECT

  private slots:
    void theFileOpensAndSaveRulesWritesItBackInPlace_data() {
        QTest::addColumn<QString>("relativePath");
        QTest::newRow("blanks and accents") << "Règles de la table/Hedge Knights.Qel";
        QTest::newRow("lower-case extension") << "house rules/knights.qel";
        QTest::newRow("upper-case extension") << "KNIGHTS.QEL";
        QTest::newRow("dots in the folder name") << "campaign.v2/knights.Qel";
    }

    void theFileOpensAndSaveRulesWritesItBackInPlace() {
        QFETCH(QString, relativePath);
        QTemporaryDir folder;
        QString path = folder.filePath(relativePath);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        qel::EditorRules rules = qel::editor::StartEditor().Rules;
        rules.SystemName = "Hedge Knights";
        rules.Classes = {MakeClass("Knight")};
        rules.Races = {MakeRace("Human", {0})};
        WriteRules(path, rules);

        Quillorn app(QDir::homePath());
        app.window.OpenCommandLine(path.toStdString());
        QCOMPARE(Text(app.window, "txtSystemName"), QString("Hedge Knights"));
        QCOMPARE(Items(app.window, "lstClasses"), QStringList{"Knight"});
        QCOMPARE(Items(app.window, "lstRaces"), QStringList{"Human"});
        QVERIFY(app.dialogs.Messages().empty());

        // The file named on the command line is the current file: saving needs no dialog and
        // replaces that very file rather than one beside it.
        Type(app.window, "txtSystemName", "Renamed Knights");
        Click(app.window, "cmdSaveSystem");
        QVERIFY(app.dialogs.DialogsRun().isEmpty());
        QCOMPARE(app.dialogs.Unanswered(), 0);
        auto saved = qel::ReadEditorRulesFile(path.toStdString());
        QVERIFY2(saved.Ok(), saved.Error().Message().c_str());
        QCOMPARE(QString::fromStdString(saved.Value().Rules.SystemName), QString("Renamed Knights"));
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
    }
};

QTEST_MAIN(FileManagerOpenTest)
#include "file_manager_open_test.moc"
