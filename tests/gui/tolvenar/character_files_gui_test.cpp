// Save character..., Open character... and Open recent character on the Character menu, chosen by
// mouse, by access key and by shortcut: a saved character comes back as it was, a file is replaced
// only when the player says so, a refused file is reported by the key at fault, and a recent file
// that has gone leaves the list.
#include <QFileInfo>
#include <set>

#include "character_files_gui_support.h"
#include "generator/character_file.h"

namespace qel::tolvenar::test {
namespace {

class CharacterFilesTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { home_.Clear(); }

    void EveryItemOfTheCharacterMenuHasItsOwnAccessKey() {
        Tolvenar app;
        app.Start();
        std::set<QChar> keys;
        for (QAction* item : Find<QMenu>(app.Window(), "mnuCharacter")->actions()) {
            const QString caption = item->text();
            const qsizetype at = caption.indexOf('&');
            if (item->isSeparator() || at < 0)
                continue;
            const QChar key = caption.at(at + 1).toLower();
            QVERIFY2(keys.insert(key).second, qPrintable(caption));
        }
        for (QChar key : {QChar('s'), QChar('o'), QChar('e'), QChar('a')})
            QVERIFY(keys.count(key) == 1);
        QCOMPARE(Find<QAction>(app.Window(), "itmSaveCharacter")->shortcut(), QKeySequence("Ctrl+S"));
        QCOMPARE(Find<QAction>(app.Window(), "itmOpenCharacter")->shortcut(), QKeySequence("Ctrl+O"));
    }

    // Saved by Ctrl+S, a new roll, opened again by Alt+C, O: the same character in every respect,
    // and the roll before it one step back.
    void ASavedCharacterOpensAsItWasSaved() {
        Tolvenar app;
        app.random.Scores({15, 13, 14, 11, 10, 9});
        app.Start();
        MakeCharacter(app, QString::fromUtf8("Ælfrida Stone"), "Dwarf", "Thief");
        const Shown saved = Look(app);
        QVERIFY(saved.details.contains("Dwarf Thief"));

        // The file window proposes the name in the Tolvenar folder; the player types it without
        // the extension.
        const QString proposed = Folder() + QString::fromUtf8("/Ælfrida Stone.tolvenar");
        app.dialogs.QueueChoice(Folder() + QString::fromUtf8("/Ælfrida Stone"));
        PressShortcut(app, Qt::Key_S);
        QCOMPARE(app.dialogs.ProposedPaths(), QStringList{proposed});
        QVERIFY(QFileInfo(proposed).isFile());
        QVERIFY2(app.dialogs.Messages().empty(), LastMessage(app.dialogs).Text.c_str());

        app.random.Scores({9, 16, 10, 12, 13, 8});
        PressShortcut(app, Qt::Key_R);
        const Shown rerolled = Look(app);
        QVERIFY(rerolled.labels != saved.labels);

        app.dialogs.QueueChoice(proposed);
        ChooseFromCharacterMenu(app, Qt::Key_O);
        QCOMPARE(app.dialogs.ProposedPaths().last(), Folder());
        QCOMPARE(Look(app), saved);
        QVERIFY2(app.dialogs.Messages().empty(), LastMessage(app.dialogs).Text.c_str());

        // The opened character joined the end of the history: the reroll is one step back.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(Look(app).labels, rerolled.labels);
        QCOMPARE(app.dialogs.Unanswered(), 0);
    }

    // A name a file cannot be named after proposes "Character".
    void WithoutAUsableNameSaveProposesCharacter_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("slash") << "Maren/Thief";
        QTest::newRow("colon") << "C:Maren";
        QTest::newRow("dots") << "..";
    }
    void WithoutAUsableNameSaveProposesCharacter() {
        QFETCH(QString, name);
        Tolvenar app;
        app.Start();
        MakeCharacter(app, name, "Human", "Fighter");
        app.dialogs.QueueChoice(QString());  // the player cancels
        Trigger(app.Window(), "itmSaveCharacter");
        QCOMPARE(app.dialogs.ProposedPaths(), QStringList{Folder() + "/Character.tolvenar"});
        // The folder is made for the file window to start in; nothing is saved.
        QVERIFY(QFileInfo(Folder()).isDir());
        QVERIFY(QDir(Folder()).isEmpty());
    }

    // A character file names its character and its class: without them the reason is given, in the
    // export's words, and no file window opens.
    void WithoutANameOrClassNothingIsSaved_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("classChosen");
        QTest::addColumn<QString>("asked");
        QTest::newRow("no class") << "Maren" << false << "Choose a class.";
        QTest::newRow("no name") << "" << true << "Choose a name.";
        QTest::newRow("neither") << "" << false << "Choose a name and a class.";
    }
    void WithoutANameOrClassNothingIsSaved() {
        QFETCH(QString, name);
        QFETCH(bool, classChosen);
        QFETCH(QString, asked);
        Tolvenar app;
        app.Start();
        if (classChosen)
            Select(app.Window(), "lstClass", 0);
        QCOMPARE(SelectedRow(app.Window(), "lstClass") >= 0, classChosen);
        if (!name.isEmpty())
            Type(app.Window(), "txtName", name);
        PressShortcut(app, Qt::Key_S);
        QVERIFY(app.dialogs.ProposedPaths().isEmpty());
        const Message told = LastMessage(app.dialogs);
        QCOMPARE(told.Title, std::string("Save character"));
        QCOMPARE(QString::fromStdString(told.Text), "The character cannot be saved yet:\n" + asked);
        QVERIFY(!QFileInfo(Folder()).exists());
    }

    // A file already there is replaced only after Yes; No leaves its bytes as they were.
    void SavingOverAFileAsksFirst() {
        Tolvenar app;
        app.Start();
        MakeCharacter(app, "Maren", "Elf", "Mage");
        QVERIFY(QDir(home_.Path()).mkpath("Documents/Tolvenar"));
        const QString path = Folder() + "/Maren.tolvenar";
        gui_input::WriteFile(path, "kept\n");

        app.dialogs.QueueChoice(path);
        app.dialogs.QueueAnswer(MessageAnswer::No);
        Trigger(app.Window(), "itmSaveCharacter");
        QCOMPARE(app.dialogs.Messages().size(), std::size_t{1});
        const Message question = app.dialogs.Messages().front();
        QCOMPARE(question.Buttons, MessageButtons::YesNo);
        QCOMPARE(QString::fromStdString(question.Text), path + " already exists.\nDo you want to replace it?");
        QCOMPARE(Bytes(path), QByteArray("kept\n"));
        // The question is asked once, here, and not by the file window as well.
        QCOMPARE(app.dialogs.ReplaceQuestions(), std::vector<ui::ReplaceQuestion>{ui::ReplaceQuestion::AskedByCaller});

        app.dialogs.QueueChoice(path);
        app.dialogs.QueueAnswer(MessageAnswer::Yes);
        PressShortcut(app, Qt::Key_S);
        QCOMPARE(app.dialogs.Messages().size(), std::size_t{2});
        Result<generator::SavedCharacter> replaced = generator::ReadCharacterFile(path.toStdString());
        QVERIFY2(replaced.Ok(), replaced ? "" : replaced.Error().Reason.c_str());
        QCOMPARE(replaced.Value().Name, std::string("Maren"));
        QCOMPARE(replaced.Value().RaceName, std::string("elf"));
        QCOMPARE(replaced.Value().ClassName, std::string("Mage"));
        QVERIFY(app.dialogs.AllUsed());
    }

    // A file that does not fit is refused by the key at fault, and the character shown stays.
    void ARefusedFileIsReportedByItsKeyAndChangesNothing() {
        Tolvenar app;
        app.Start();
        MakeCharacter(app, "Maren", "Elf", "Mage");
        const Shown before = Look(app);
        QVERIFY(QDir(home_.Path()).mkpath("Documents/Tolvenar"));
        const QString path = Folder() + "/Newer.tolvenar";
        gui_input::WriteFile(path, "{\"format\": \"qel-character\", \"version\": 99}\n");

        app.dialogs.QueueChoice(path);
        PressShortcut(app, Qt::Key_O);
        const QString text = QString::fromStdString(LastMessage(app.dialogs).Text);
        QVERIFY2(text.startsWith(path + " cannot be opened: "), qPrintable(text));
        QVERIFY2(text.contains("\"version\""), qPrintable(text));
        QCOMPARE(Look(app), before);
        QCOMPARE(Bytes(path), QByteArray("{\"format\": \"qel-character\", \"version\": 99}\n"));
    }

    // The recent list holds the files saved, newest first; one deleted since is reported when chosen
    // and leaves the list, which then holds the other alone.
    void ARecentFileThatHasGoneIsReportedAndDropped() {
        Tolvenar app;
        app.Start();
        QVERIFY(!Find<QMenu>(app.Window(), "mnuRecentCharacter")->menuAction()->isEnabled());
        const QString maren = Folder() + "/Maren.tolvenar";
        const QString tobin = Folder() + "/Tobin & Co.tolvenar";
        MakeCharacter(app, "Maren", "Elf", "Mage");
        app.dialogs.QueueChoice(maren);
        Trigger(app.Window(), "itmSaveCharacter");
        MakeCharacter(app, "Tobin & Co", "Human", "Fighter");
        app.dialogs.QueueChoice(tobin);
        Trigger(app.Window(), "itmSaveCharacter");
        QVERIFY(QFileInfo(maren).isFile() && QFileInfo(tobin).isFile());

        // The menu fills as the Character menu opens.
        LookIntoCharacterMenu(app);
        QCOMPARE(RecentItems(app), (QStringList{"&1 " + QString(tobin).replace("&", "&&"), "&2 " + maren}));

        QVERIFY(QFile::remove(maren));
        Trigger(app.Window(), "itmRecentCharacter_1");
        QVERIFY2(LastMessage(app.dialogs).Text.find(maren.toStdString() + " no longer exists") != std::string::npos,
                 LastMessage(app.dialogs).Text.c_str());
        LookIntoCharacterMenu(app);
        QCOMPARE(RecentItems(app), QStringList{"&1 " + QString(tobin).replace("&", "&&")});

        // The one left opens from the menu by the keyboard: Alt+C, E, 1.
        Type(app.Window(), "txtName", "Someone else");
        ChooseFromCharacterMenu(app, Qt::Key_E);
        QMenu* recent = Find<QMenu>(app.Window(), "mnuRecentCharacter");
        QVERIFY(QTest::qWaitFor([recent] { return recent->isVisible(); }));
        QTest::keyClick(recent, Qt::Key_1);
        QCOMPARE(Find<QLineEdit>(app.Window(), "txtName")->text(), QString("Tobin & Co"));
    }

  private:
    QString Folder() const { return home_.CharacterFolder(); }

    TestHome home_;
};

}  // namespace
}  // namespace qel::tolvenar::test

QTEST_MAIN(qel::tolvenar::test::CharacterFilesTest)
#include "character_files_gui_test.moc"
