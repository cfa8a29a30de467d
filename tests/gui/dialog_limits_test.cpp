// Quillorn's dialogs at the edges of what a rules file holds: long names, numbers and characters a
// field or the file cannot hold, and the largest rules there can be.
#include <QDialog>
#include <QScrollBar>
#include <QTest>

#include "editor/ui/main_window.h"
#include "gui_test_support.h"
#include "scripted_dialog_service.h"

using namespace qel::gui_test;
using qel::ui::ScriptedDialogService;

// The key of a keyboard that types a character beyond ASCII, as an input method delivers it.
static void TypeDragonCharacter(QLineEdit* box) {
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString::fromUtf8("\u9f8d"), Qt::NoModifier);
}

class DialogLimitsTest : public QObject {
    Q_OBJECT

  private slots:
    // A class name longer than the picker is wide can be read whole by scrolling sideways.
    void thePickerScrollsSidewaysToLongClassNames() {
        Quillorn app;
        qel::EditorRules rules = qel::editor::StartEditor().Rules;
        rules.SystemName = "Long";
        const std::string longName = "Knight of the Order of the Silver Dragon and the Seven Northern Kingdoms";
        for (int n = 0; n < 20; ++n)  // more than the picker shows at once: both scroll bars
            rules.Classes.push_back(MakeClass("Class " + std::to_string(n)));
        rules.Classes.insert(rules.Classes.begin() + 12, MakeClass(longName));
        rules.Races = {MakeRace("human", {0})};
        app.Open("long.Qel", rules);
        int textWidth = 0;
        int shownWidth = 0;
        int scrollRoom = -1;
        bool scrollBarShown = false;
        QStringList picked;
        app.dialogs.QueueDialog([&](QDialog& race) {
            app.dialogs.QueueDialog([&](QDialog& picker) {
                auto* list = Find<QListWidget>(picker, "lstClasses");
                ShowOnScreen(list);
                textWidth = list->fontMetrics().horizontalAdvance(QString::fromStdString(longName));
                shownWidth = list->visualRect(list->model()->index(12, 0)).width();
                scrollBarShown = list->horizontalScrollBar()->isVisible();
                scrollRoom = list->horizontalScrollBar()->maximum() + list->viewport()->width();
                QVERIFY(list->verticalScrollBar()->isVisible());
                DoubleClickRow(list, 12);  // the row can still be picked where it is drawn
            });
            Click(race, "cmdRaceAddClass");
            picked = Items(race, "lstRaceClasses");
            Click(race, "cmdCancel");
        });
        Select(app.window, "lstRaces", 0);
        Click(app.window, "cmdModifyRace");
        QVERIFY(app.dialogs.AllUsed());
        QVERIFY2(scrollBarShown, "no horizontal scroll bar");
        QVERIFY2(shownWidth >= textWidth, qPrintable(QString("%1 < %2").arg(shownWidth).arg(textWidth)));
        QVERIFY(scrollRoom >= textWidth);
        QCOMPARE(picked, QStringList({"Class 0", QString::fromStdString(longName)}));
    }

    void aNumberTheFieldCannotHoldIsRefusedNamingTheBox() {
        Quillorn app;
        app.dialogs.QueueDialog([](QDialog& race) {
            Type(race, "txtRaceName", "giant");
            Type(race, "txtRaceMax_0", "300");
            Click(race, "cmdAccept");
            QVERIFY(race.isVisible());
            Type(race, "txtRaceMax_0", "25");
            Click(race, "cmdAccept");
        });
        Click(app.window, "cmdAddRace");
        QCOMPARE(app.dialogs.Messages().size(), std::size_t{1});
        QCOMPARE(app.dialogs.Messages().front().Text,
                 std::string("The maximum score for Str must be a number from 0 to 255."));
        QCOMPARE(Items(app.window, "lstRaces"), QStringList({"giant"}));
        QCOMPARE(app.State().Rules.Races[0].MaxScores[0], std::uint8_t{25});
    }

    // A name a rules file cannot hold is refused at Accept, before Save could meet it, and the
    // window goes back to the name box; the rules name box refuses the character as it is typed.
    void aNameAFileCannotHoldIsRefusedAtItsBox() {
        Quillorn app;
        QWidget* focusAfterRefusal = nullptr;
        app.dialogs.QueueDialog([&](QDialog& race) {
            Type(race, "txtRaceName", "Dragon ");
            TypeDragonCharacter(Find<QLineEdit>(race, "txtRaceName"));
            QTest::keyClicks(Find<QLineEdit>(race, "txtRaceName"), " kin");
            Type(race, "txtRaceMax_0", "18");
            Click(race, "cmdAccept");
            QVERIFY(race.isVisible());
            QTest::qWait(20);
            focusAfterRefusal = race.focusWidget();
            QCOMPARE(focusAfterRefusal, Find<QWidget>(race, "txtRaceName"));
            Type(race, "txtRaceName", "Dragon kin");
            Click(race, "cmdAccept");
        });
        Click(app.window, "cmdAddRace");
        QVERIFY(focusAfterRefusal);
        QCOMPARE(app.dialogs.Messages().size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(app.dialogs.Messages().front().Text),
                 QString::fromUtf8("The race name holds the character \"\u9f8d\", which a rules file cannot store."));
        QCOMPARE(Items(app.window, "lstRaces"), QStringList({"Dragon kin"}));

        Type(app.window, "txtSystemName", "Wyrm ");
        TypeDragonCharacter(Find<QLineEdit>(app.window, "txtSystemName"));
        QCOMPARE(app.dialogs.Messages().size(), std::size_t{2});
        QCOMPARE(QString::fromStdString(app.dialogs.Messages().back().Text),
                 QString::fromUtf8("The name of the rules holds the character \"\u9f8d\", which a rules file cannot "
                                   "store."));
        QCOMPARE(Text(app.window, "txtSystemName"), QString("Wyrm "));
        QCOMPARE(app.State().Rules.SystemName, std::string("Wyrm "));

        bool stayedOpenAtTheBox = false;
        app.dialogs.QueueDialog([&](QDialog& terminology) {
            Type(terminology, "txtAbilityName_0", "Might");
            Type(terminology, "txtAbilityName_1", "Dex");
            TypeDragonCharacter(Find<QLineEdit>(terminology, "txtAbilityName_1"));
            Click(terminology, "cmdAccept");
            QTest::qWait(20);
            stayedOpenAtTheBox =
                terminology.isVisible() && terminology.focusWidget() == Find<QWidget>(terminology, "txtAbilityName_1");
            Click(terminology, "cmdCancel");
        });
        Click(app.window, "cmdTerminology");
        QVERIFY(stayedOpenAtTheBox);
        QCOMPARE(QString::fromStdString(app.dialogs.Messages().back().Text),
                 QString::fromUtf8("The name of ability 2 holds the character \"\u9f8d\", which a rules file cannot "
                                   "store."));
        QCOMPARE(app.State().Rules.Names.AbilityNames[0], std::string("Str"));
    }

    // A box takes 255 characters, the longest name a rules file holds; the rest of what is typed
    // is not taken.
    void namesAreCutAt255CharactersAsTheyAreTyped() {
        Quillorn app;
        ScriptedDialogService& dialogs = app.dialogs;
        qel::quillorn::MainWindow& window = app.window;
        const QString typed(300, 'x');
        const QString kept(255, 'x');
        Type(window, "txtSystemName", typed);
        QCOMPARE(Text(window, "txtSystemName"), kept);
        dialogs.QueueDialog([&](QDialog& race) {
            Type(race, "txtRaceName", typed);
            QCOMPARE(Text(race, "txtRaceName"), kept);
            Click(race, "cmdAccept");
        });
        Click(window, "cmdAddRace");
        QCOMPARE(app.State().Rules.Races.at(0).Name, kept.toStdString());
        dialogs.QueueDialog([&](QDialog& terminology) {
            Type(terminology, "txtAbilityName_0", typed);
            Click(terminology, "cmdAccept");
        });
        Click(window, "cmdTerminology");
        QCOMPARE(app.State().Rules.Names.AbilityNames[0], kept.toStdString());
    }

    // The largest rules a file holds, every name at 255 characters: the file opens, every race
    // and class is listed, and the last of each opens in its window with its whole name.
    void theLargestLegalRulesOpenAndEveryWindowShowsThem() {
        Quillorn app;
        ScriptedDialogService& dialogs = app.dialogs;
        qel::quillorn::MainWindow& window = app.window;
        const qel::EditorRules worst = qel::test::WorstLegalRules();
        app.Open("worst.Qel", worst);
        QVERIFY(dialogs.Messages().empty());
        QCOMPARE(Text(window, "txtSystemName").toStdString(), worst.SystemName);
        QCOMPARE(Items(window, "lstRaces").size(), 255);
        QCOMPARE(Items(window, "lstClasses").size(), 255);
        QString raceName;
        dialogs.QueueDialog([&](QDialog& race) {
            raceName = Text(race, "txtRaceName");
            Click(race, "cmdCancel");
        });
        DoubleClickRow(Find<QListWidget>(window, "lstRaces"), 254);
        QCOMPARE(raceName.toStdString(), worst.Races[254].Name);
        QString className;
        dialogs.QueueDialog([&](QDialog& cls) {
            className = Text(cls, "txtClassName");
            Click(cls, "cmdCancel");
        });
        DoubleClickRow(Find<QListWidget>(window, "lstClasses"), 254);
        QCOMPARE(className.toStdString(), worst.Classes[254].Name);
        QString abilityName;
        dialogs.QueueDialog([&](QDialog& terminology) {
            abilityName = Text(terminology, "txtAbilityName_5");
            Click(terminology, "cmdCancel");
        });
        Click(window, "cmdTerminology");
        QCOMPARE(abilityName.toStdString(), worst.Names.AbilityNames[5]);
    }
};

QTEST_MAIN(DialogLimitsTest)
#include "dialog_limits_test.moc"
