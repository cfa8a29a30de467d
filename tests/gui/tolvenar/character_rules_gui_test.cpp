// Opening a character made under other rules than those in force, by the mouse and by the keyboard:
// its own rules file where it was and unchanged, changed since, or missing. The player is told and
// chooses, and the files on disk stay as they were.
#include <QDateTime>
#include <QFileInfo>

#include "character_files_gui_support.h"
#include "generator/character_file.h"
#include "rules/rules_identity.h"
#include "rules_fixtures.h"
#include "saved_character_fixtures.h"

namespace qel::tolvenar::test {
namespace {

// What a file is as the player left it on disk: its bytes and when it was last written.
struct Untouched {
    QByteArray bytes;
    QDateTime written;
    bool operator==(const Untouched&) const = default;
};

Untouched Stamp(const QString& path) {
    return {Bytes(path), QFileInfo(path).lastModified()};
}

// House rules: the built-in races and classes under a name of their own, so that a character of
// the built-in rules fits them as it is.
std::string HouseRulesBytes(const std::string& name) {
    EditorRules rules = qel::test::BuiltInEditorRules();
    rules.SystemName = name;
    return qel::test::WrittenBytes(rules);
}

class CharacterRulesTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { home_.Clear(); }

    // A character made under house rules, opened while the built-in rules are in force, by the mouse
    // or the keyboard: the player is told and chooses; neither the character file nor the rules file
    // is ever written.
    void OpeningUnderOtherRulesAsksAndLeavesTheFilesAlone_data() {
        QTest::addColumn<QString>("rulesFile");  // "matching", "changed" or "missing"
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("byKeyboard");
        for (const char* rulesFile : {"matching", "changed", "missing"}) {
            for (bool yes : {true, false}) {
                for (bool byKeyboard : {false, true}) {
                    QTest::addRow("%s, %s, by %s", rulesFile, yes ? "yes" : "cancel", byKeyboard ? "keys" : "mouse")
                        << QString(rulesFile) << yes << byKeyboard;
                }
            }
        }
    }
    void OpeningUnderOtherRulesAsksAndLeavesTheFilesAlone() {
        QFETCH(QString, rulesFile);
        QFETCH(bool, yes);
        QFETCH(bool, byKeyboard);
        QTemporaryDir folder;
        const QString rulesPath = folder.filePath("House.Qel");
        const std::string houseBytes = HouseRulesBytes("House rules");
        gui_input::WriteFile(rulesPath, QByteArray::fromStdString(houseBytes));
        const QString characterPath = folder.filePath("Maren.tolvenar");
        const generator::SavedCharacter maren =
            qel::test::Maren(CustomRulesIdentity(houseBytes, rulesPath.toStdString(), "House rules"));
        QVERIFY(generator::WriteCharacterFile(characterPath.toStdString(), maren).Ok());
        if (rulesFile == "changed")
            gui_input::WriteFile(rulesPath, QByteArray::fromStdString(HouseRulesBytes("House rules, revised")));
        if (rulesFile == "missing")
            QVERIFY(QFile::remove(rulesPath));
        const Untouched character = Stamp(characterPath);
        const Untouched rules = Stamp(rulesPath);

        Tolvenar app;
        app.Start();
        Type(app.Window(), "txtName", "Before");
        const Shown before = Look(app);
        app.dialogs.QueueChoice(characterPath);
        app.dialogs.QueueAnswer(yes ? MessageAnswer::Yes : MessageAnswer::No);
        if (byKeyboard)
            PressShortcut(app, Qt::Key_O);
        else
            Trigger(app.Window(), "itmOpenCharacter");

        QCOMPARE(app.dialogs.Messages().size(), std::size_t{1});
        const Message question = app.dialogs.Messages().front();
        QCOMPARE(question.Buttons, MessageButtons::YesNo);
        const std::string madeUnder =
            "\"Maren\" was made under the rules \"House rules\" of the file " + rulesPath.toStdString();
        QVERIFY2(question.Text.starts_with(madeUnder), question.Text.c_str());
        const char* said = rulesFile == "matching"  ? "Load its rules and show the character?"
                           : rulesFile == "changed" ? ", which has changed since. Open it under the built-in rules?"
                                                    : ", which is missing. Open it under the built-in rules?";
        QVERIFY2(question.Text.find(said) != std::string::npos, question.Text.c_str());
        QVERIFY(app.dialogs.AllUsed());

        if (!yes) {
            QCOMPARE(Look(app), before);
            QVERIFY(Find<QAction>(app.Window(), "itmDefaultSys")->isChecked());
        } else {
            // Loaded only when the file is the one the character was made under.
            QCOMPARE(Find<QAction>(app.Window(), "itmDefaultSys")->isChecked(), rulesFile != "matching");
            const Shown after = Look(app);
            QCOMPARE(after.name, QString("Maren"));
            QCOMPARE(after.races.value(after.race), QString("Elf"));
            QCOMPARE(after.classes.value(after.klass), QString("Mage"));
            // Rolled 10 14 12 16 11 13; an elf gains a point of Dex and loses one of Con.
            QCOMPARE(after.labels,
                     (QStringList{"Str:  10", "Dex:  15", "Con:  11", "Int:  16", "Wis:  11", "Cha:  13"}));
            QVERIFY2(after.details.contains("Elf Mage"), qPrintable(after.details));
        }
        QVERIFY(Stamp(characterPath) == character);
        QVERIFY(Stamp(rulesPath) == rules);
    }

  private:
    TestHome home_;
};

}  // namespace
}  // namespace qel::tolvenar::test

QTEST_MAIN(qel::tolvenar::test::CharacterRulesTest)
#include "character_rules_gui_test.moc"
