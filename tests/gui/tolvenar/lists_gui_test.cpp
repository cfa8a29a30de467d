// Every single-choice list of Tolvenar, driven as the player drives it: by a click, a double-click
// and the keyboard. Each way of moving the selection must have the effect of a click, and none may
// leave the list without a selection.
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>
#include <functional>

#include "generator/eligibility.h"
#include "lists_gui_support.h"

namespace qel::tolvenar::test {
namespace {

enum class Way { Click, DoubleClick, Down, End, EndThenHome, Space, Letter, CtrlClickSelected, CtrlSpace };

// A list, the window it is in, and what the engine and the window must show once a row is chosen.
struct ListUnderTest {
    QString Window;  // "frmGenerate", "frmModify" or "dlgRollFor"
    QString Name;
    // Checks the engine state, labels and buttons against the chosen row of the list.
    std::function<void(Tolvenar&, QWidget& window, QListWidget& list, int row)> Check;
};

// The first row after `from` whose initial no other row shares, so that typing it lands there.
int RowWithOwnInitial(QListWidget& list, int from) {
    for (int row = from + 1; row < list.count(); ++row) {
        const QChar initial = list.item(row)->text().at(0).toLower();
        int sharing = 0;
        for (int other = 0; other < list.count(); ++other)
            sharing += list.item(other)->text().at(0).toLower() == initial ? 1 : 0;
        if (sharing == 1)
            return row;
    }
    throw std::runtime_error("no row with an initial of its own in " + list.objectName().toStdString());
}

// Moves the selection one way; returns the row that must end up selected.
int Choose(QListWidget& list, Way way) {
    // Tabbing into a list without a selection puts the cursor on its first row, selecting nothing.
    list.window()->activateWindow();
    if (!QTest::qWaitForWindowActive(list.window()))
        throw std::runtime_error("the window of " + list.objectName().toStdString() + " did not become active");
    list.setFocus(Qt::TabFocusReason);
    const int start = list.currentRow() >= 0 ? list.currentRow() : 0;
    const int other = start == 1 ? 2 : 1;
    const bool nothingChosen = list.selectedItems().isEmpty();
    switch (way) {
        case Way::Click:
            ClickRow(list, other);
            return other;
        case Way::DoubleClick:
            DoubleClick(list.viewport(), list.visualItemRect(list.item(other)).center());
            return other;
        case Way::Down:
            // The first arrow in a list with nothing chosen chooses the highlighted entry.
            Key(list, Qt::Key_Down);
            return nothingChosen ? start : std::min(start + 1, list.count() - 1);
        case Way::End:
            Key(list, Qt::Key_End);
            return list.count() - 1;
        case Way::EndThenHome:
            Key(list, Qt::Key_End);
            Key(list, Qt::Key_Home);
            return 0;
        case Way::Space:
            Key(list, Qt::Key_Space);
            return start;
        case Way::Letter: {
            const int row = RowWithOwnInitial(list, start);
            QTest::keyClicks(&list, list.item(row)->text().left(1).toLower());
            return row;
        }
        case Way::CtrlClickSelected:
            ClickRow(list, other);
            ClickRow(list, other, Qt::ControlModifier);
            return other;
        case Way::CtrlSpace:
            ClickRow(list, other);
            Key(list, Qt::Key_Space, Qt::ControlModifier);
            return other;
    }
    return -1;
}

void CheckMainRace(Tolvenar& app, QWidget& window, QListWidget& list, int row) {
    QCOMPARE(app.Session().CurrentCharacter().RaceIndex, ItemValue(list, row));
    QVERIFY(LabelText(window, "lblClass").startsWith("Should this character be " + list.item(row)->text().toLower()));
    QCOMPARE(app.Session().ClassList().Count(), Find<QListWidget>(window, "lstClass")->count());
}

void CheckMainClass(Tolvenar& app, QWidget& window, QListWidget& list, int row) {
    QCOMPARE(app.Session().ClassList().Selected(), row);
    QCOMPARE(app.Session().CurrentCharacter().ClassIndex, ItemValue(list, row));
    QVERIFY(Find<QAction>(window, "itmDetails")->isEnabled());
}

// The modify dialog works on a copy of the character, which reaches the session only on OK: what the
// click chose shows in the dialog.
void CheckModifyRace(Tolvenar& app, QWidget& window, QListWidget& list, int row) {
    QCOMPARE(SelectedRow(window, "lstRaces"), row);
    // The classes are those of the chosen race, none chosen yet; the rows keep the rolled scores.
    const GameSystem& rules = app.Session().ActiveRules();
    Character chosen = app.Session().CurrentCharacter();
    chosen.RaceIndex = static_cast<std::int16_t>(ItemValue(list, row));
    QVERIFY(generator::ApplyRaceAdjustments(rules, chosen));
    QStringList allowed;
    for (int c = 0; c < rules.ClassCount(); ++c)
        if (generator::ClassAllowed(rules, chosen, c))
            allowed << QString::fromStdString(rules.Classes[c].Name);
    QCOMPARE(Items(window, "lstClasses"), allowed);
    QCOMPARE(LabelText(window, "lblAbility_0"), QString("Str:  12"));
}

void CheckModifyClass(Tolvenar&, QWidget& window, QListWidget&, int row) {
    QCOMPARE(SelectedRow(window, "lstClasses"), row);
}

// The roll-for dialog's target likewise reaches the session when the dialog closes.
void CheckRollForRace(Tolvenar&, QWidget& window, QListWidget&, int row) {
    QCOMPARE(SelectedRow(window, "lstForRace"), row);
    QCOMPARE(Items(window, "lstForClass").value(0), QString("Any class"));
    QVERIFY(!Find<QPushButton>(window, "cmdDone")->isEnabled());
}

void CheckRollForClass(Tolvenar&, QWidget& window, QListWidget&, int row) {
    QCOMPARE(SelectedRow(window, "lstForClass"), row);
    QVERIFY(Find<QPushButton>(window, "cmdDone")->isEnabled());
}

const ListUnderTest kLists[] = {
    {"frmGenerate", "lstRace", CheckMainRace},      {"frmGenerate", "lstClass", CheckMainClass},
    {"frmModify", "lstRaces", CheckModifyRace},     {"frmModify", "lstClasses", CheckModifyClass},
    {"dlgRollFor", "lstForRace", CheckRollForRace}, {"dlgRollFor", "lstForClass", CheckRollForClass},
};

// Runs the body in the window that holds the list, as the player reaches it.
void InWindow(Tolvenar& app, const QString& window, const std::function<void(QWidget&)>& body) {
    if (window == "frmGenerate") {
        body(app.Window());
        return;
    }
    if (window == "frmModify") {
        app.dialogs.QueueDialog([body](QDialog& modify) { body(modify); });
        Trigger(app.Window(), "itmModifyCharacter");
        return;
    }
    app.dialogs.QueueDialog([](QDialog& method) {
        Click(method, "radMethod_6");
        Click(method, "cmdOK");
    });
    app.dialogs.QueueDialog([body](QDialog& rollFor) {
        auto* races = Find<QListWidget>(rollFor, "lstForRace");
        ClickRow(*races, std::min(1, races->count() - 1));  // the class list needs a race
        body(rollFor);
    });
    Trigger(app.Window(), "itmRollingMethod");
}
// The lists that open with nothing chosen, which Tab reaches with the first entry highlighted.
const ListUnderTest kListsOpeningUnchosen[] = {
    {"frmGenerate", "lstClass", CheckMainClass},
    {"frmModify", "lstClasses", CheckModifyClass},
    {"dlgRollFor", "lstForClass", CheckRollForClass},
};

class ListsTest : public QObject {
    Q_OBJECT

  private slots:
    void EveryWayOfChoosingActsAsAClick_data() {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("way");
        const std::pair<const char*, Way> ways[] = {
            {"click", Way::Click},
            {"double-click", Way::DoubleClick},
            {"Down", Way::Down},
            {"End", Way::End},
            {"End then Home", Way::EndThenHome},
            {"Space", Way::Space},
            {"typed letter", Way::Letter},
            {"Ctrl+click on the chosen", Way::CtrlClickSelected},
            {"Ctrl+Space", Way::CtrlSpace},
        };
        for (int list = 0; list < int(std::size(kLists)); ++list)
            for (const auto& [name, way] : ways)
                QTest::newRow(qPrintable(kLists[list].Name + ", " + name)) << list << static_cast<int>(way);
    }

    void EveryWayOfChoosingActsAsAClick() {
        QFETCH(int, list);
        QFETCH(int, way);
        const ListUnderTest& under = kLists[list];
        Tolvenar app;
        app.Start();
        bool ran = false;
        InWindow(app, under.Window, [&](QWidget& window) {
            auto* control = Find<QListWidget>(window, under.Name);
            QVERIFY(control->count() > 2);
            const int expected = Choose(*control, static_cast<Way>(way));
            QCOMPARE(SelectedRow(window, under.Name), expected);
            under.Check(app, window, *control, expected);
            ran = true;
        });
        QVERIFY(ran);
    }

    // The first arrow chooses the entry Tab highlighted, also where the arrow cannot move (Down in
    // a list of one, Up on the first entry), instead of skipping it or choosing nothing.
    void FirstArrowChoosesTheHighlightedEntry_data() {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("oneClass");
        const std::pair<const char*, int> keys[] = {
            {"Down", Qt::Key_Down}, {"Up", Qt::Key_Up}, {"Right", Qt::Key_Right}};
        for (int list = 0; list < int(std::size(kListsOpeningUnchosen)); ++list)
            for (const auto& [name, key] : keys)
                for (const bool oneClass : {false, true})
                    QTest::newRow(qPrintable(kListsOpeningUnchosen[list].Name + ", " + name +
                                             (oneClass ? ", one class" : ", every class")))
                        << list << key << oneClass;
    }

    void FirstArrowChoosesTheHighlightedEntry() {
        QFETCH(int, list);
        QFETCH(int, key);
        QFETCH(bool, oneClass);
        const ListUnderTest& under = kListsOpeningUnchosen[list];
        Tolvenar app;
        app.Start();
        if (oneClass)
            UseHumanFightersOnly(app);
        bool ran = false;
        InWindow(app, under.Window, [&](QWidget& window) {
            auto* control = Find<QListWidget>(window, under.Name);
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            control->setFocus(Qt::TabFocusReason);
            QCOMPARE(SelectedRow(window, under.Name), -1);
            // Tab highlights the first entry; where it highlights none, the first is meant.
            QVERIFY(control->currentRow() <= 0);
            Key(*control, key);
            QCOMPARE(SelectedRow(window, under.Name), 0);
            under.Check(app, window, *control, 0);
            Key(*control, Qt::Key_Down);  // from then on the arrows move
            const int next = std::min(1, control->count() - 1);
            QCOMPARE(SelectedRow(window, under.Name), next);
            under.Check(app, window, *control, next);
            ran = true;
        });
        QVERIFY(ran);
    }
};

}  // namespace

}  // namespace qel::tolvenar::test

QTEST_MAIN(qel::tolvenar::test::ListsTest)

#include "lists_gui_test.moc"
