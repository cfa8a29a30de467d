// What a screen reader is told of the changes in Tolvenar's windows that the keyboard does not
// move to: the scores a roll rewrites, the points and rows of Modify, the odds line of the roll
// for an outcome; and the words that say what the colour of the points says.
#include <QAccessible>
#include <QDialog>
#include <QRegularExpression>

#include "announcement_log.h"
#include "tolvenar_gui_support.h"
#include "ui/object_names.h"

namespace qel::tolvenar::test {
namespace {

using accessibility::AnnouncementLog;

// A score row as a sighted player reads it, without the colon and the padding: "Str:  18" is
// "Str 18".
QString AsRead(const QString& shown) {
    return QString(shown).replace(QRegularExpression(":\\s+(?=-?\\d+$)"), " ").simplified();
}

// The name the control had when it was last announced as renamed, or nothing.
QString LastName(const AnnouncementLog& log, const QString& control) {
    const auto heard = log.Of(control, QAccessible::NameChanged);
    return heard.empty() ? QString() : heard.back().Name;
}

class AnnouncementsTest : public QObject {
    Q_OBJECT

  private slots:
    // Each score a reroll changes is announced under its new name; one it leaves alone is not.
    void aRerollAnnouncesEveryChangedScore() {
        Tolvenar app;
        app.Start();
        QStringList before;
        for (int i = 0; i < kAbilityCount; ++i)
            before << LabelText(app.Window(), ui::IndexedName("lblStat", i));
        AnnouncementLog log;
        app.random.Scores({18, 9, 13, 10, 11, 12});
        Click(app.Window(), "cmdReroll");
        int changed = 0;
        for (int i = 0; i < kAbilityCount; ++i) {
            const QString label = ui::IndexedName("lblStat", i);
            const QString shown = LabelText(app.Window(), label);
            if (shown == before[i]) {
                QVERIFY2(log.Of(label, QAccessible::NameChanged).empty(), qPrintable(label));
                continue;
            }
            ++changed;
            QCOMPARE(LastName(log, label), AsRead(shown));
        }
        QVERIFY(changed >= 4);
        QVERIFY(LastName(log, "lblStat_0").startsWith("Str 1"));
    }

    // Every step in Modify announces the row it changed and the points left with their state,
    // and the state is written beside the points, not only coloured.
    void modifyAnnouncesItsRowsAndThePointsLeft() {
        Tolvenar app;
        app.Start();
        bool ran = false;
        app.dialogs.QueueDialog([&](QDialog& modify) {
            AnnouncementLog log;
            struct Step {
                const char* button;
                const char* points;
                const char* state;
            };
            for (const Step& step : {Step{"cmdIncAbility_0", "Points left: -1", "over the limit"},
                                     Step{"cmdDecAbility_0", "Points left: 0", "all spent"},
                                     Step{"cmdDecAbility_0", "Points left: 1", "still to spend"}}) {
                log.Clear();
                Click(modify, step.button);
                QCOMPARE(LabelText(modify, "lblPoints"), QString(step.points));
                QCOMPARE(LabelText(modify, "lblPointsState"), "(" + QString(step.state) + ")");
                QCOMPARE(LastName(log, "lblPoints"), AsRead(step.points) + ", " + step.state);
                QCOMPARE(LastName(log, "lblAbility_0"), AsRead(LabelText(modify, "lblAbility_0")));
                QVERIFY(log.Of("lblAbility_1", QAccessible::NameChanged).empty());
            }
            QCOMPARE(LastName(log, "lblAbility_0"), QString("Str 11"));
            // The "+" and "-" of a row say what they change.
            const auto description = [&modify](const char* button) {
                return QAccessible::queryAccessibleInterface(Find<QWidget>(modify, button))
                    ->text(QAccessible::Description);
            };
            QCOMPARE(description("cmdIncAbility_0"), QString("Raise Str"));
            QCOMPARE(description("cmdDecAbility_5"), QString("Lower Cha"));
            ran = true;
        });
        Trigger(app.Window(), "itmModifyCharacter");
        QVERIFY(ran);
    }

    // The odds line under the roll-for lists is read out each time a choice rewrites it.
    void theOddsLineIsAnnouncedWithEveryChoice() {
        Tolvenar app;
        app.Start();
        QStringList heard;
        app.dialogs.QueueDialog([](QDialog& method) {
            Click(method, "radMethod_6");
            Click(method, "cmdOK");
        });
        app.dialogs.QueueDialog([&](QDialog& rollFor) {
            AnnouncementLog log;
            for (const auto& [list, row] : {std::pair{"lstForRace", 1}, {"lstForClass", 0}, {"lstForRace", 2}}) {
                const QString before = LabelText(rollFor, "lblOdds");
                gui_input::ClickRow(Find<QListWidget>(rollFor, list), row);
                const QString odds = LabelText(rollFor, "lblOdds");
                if (odds == before)
                    continue;
                heard << odds;
                QCOMPARE(LastName(log, "lblOdds"), odds);
            }
        });
        Trigger(app.Window(), "itmRollingMethod");
        QVERIFY2(heard.size() >= 2, qPrintable(heard.join("\n")));
    }
};

}  // namespace
}  // namespace qel::tolvenar::test

QTEST_MAIN(qel::tolvenar::test::AnnouncementsTest)
#include "accessibility_announcements_gui_test.moc"
