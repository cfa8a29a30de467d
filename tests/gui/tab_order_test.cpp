// Tab and Shift+Tab walk every Quillorn window in the order it is laid out, and a window opens
// with the keyboard focus on its first control.
#include <QDialog>
#include <QTemporaryDir>
#include <QTest>

#include "editor/ui/main_window.h"
#include "gui_test_support.h"
#include "scripted_dialog_service.h"

using namespace qel::gui_test;
using qel::ui::ScriptedDialogService;

namespace {

// For example, IndexedName("txtRaceMin", 2) gives "txtRaceMin_2".
QString IndexedName(const QString& name, int index) {
    return name + "_" + QString::number(index);
}

// For example, Numbered("txtGold", 3) gives txtGold_0, txtGold_1 and txtGold_2.
QStringList Numbered(const QString& name, int count) {
    QStringList names;
    for (int k = 0; k < count; ++k)
        names << IndexedName(name, k);
    return names;
}

// Each order list names the controls in expected Tab order. The first entry is the control that
// must hold the focus when the window opens.
QStringList MainOrder() {
    return {"txtSystemName",  "cmdTerminology", "cmdModifiers", "lstClasses",   "cmdAddClass",
            "cmdModifyClass", "cmdRemoveClass", "lstRaces",     "cmdAddRace",   "cmdModifyRace",
            "cmdRemoveRace",  "cmdLoadSystem",  "cmdSaveAs",    "cmdSaveSystem"};
}

// The ability rows are walked row by row: for ability 0 the order is txtRaceMin_0, txtRaceMax_0,
// txtRaceAdj_0, then ability 1.
QStringList RaceOrder() {
    QStringList order = {"txtRaceName"};
    for (int k = 0; k < 6; ++k)
        order << IndexedName("txtRaceMin", k) << IndexedName("txtRaceMax", k) << IndexedName("txtRaceAdj", k);
    order << "lstRaceClasses"
          << "cmdRaceAddClass"
          << "cmdRaceRemoveClass" << Numbered("txtThiefAdj", 8) << "cmdCancel"
          << "cmdAccept";
    return order;
}

QStringList ClassOrder() {
    QStringList order = {"txtClassName", "chkExceptionalStrength", "cmdImport"};
    order << Numbered("txtClassMin", 6) << Numbered("txtClassSavingThrow", 5) << Numbered("txtGold", 3)
          << "txtWeaponProficiencies"
          << "txtNonweaponProficiencies";
    // Each thief skill's check box comes just before its value field.
    for (int k = 0; k < 8; ++k)
        order << IndexedName("chkThiefBase", k) << IndexedName("txtThiefBase", k);
    order << "txtExtra"
          << "cmdCancel"
          << "cmdAccept";
    return order;
}

QStringList ModifiersOrder() {
    QStringList order = {"cmbWhichDex", "cmbDexMod"};
    order << Numbered("txtDexMod", 8) << "cmbWhichInt"
          << "cmbIntMod"
          << "txtLanguages"
          << "cmdReset"
          << "cmdNone"
          << "cmdCancel"
          << "cmdAccept";
    return order;
}

QStringList TerminologyOrder() {
    QStringList order = Numbered("txtThiefName", 8) + Numbered("txtAbilityName", 6) + Numbered("txtSavingThrowName", 5);
    order << "cmdReset"
          << "cmdCancel"
          << "cmdAccept";
    return order;
}

QString FocusName() {
    QWidget* focus = QApplication::focusWidget();
    // "(nothing)" keeps a missing focus readable in a failed comparison.
    return focus != nullptr ? focus->objectName() : QString("(nothing)");
}

// The names the focus visits on each press of the key, one round through the window.
QStringList Walk(int presses, Qt::Key key) {
    QStringList visited;
    for (int press = 0; press < presses; ++press) {
        // Each press goes to whatever holds the focus at that moment. Backtab is sent with Shift,
        // as a keyboard sends it.
        QTest::keyClick(QApplication::focusWidget(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        visited << FocusName();
    }
    return visited;
}

// What one round of Tab from the first control must visit: every control after it, then the
// first again.
QStringList Round(QStringList order) {
    // For example, Round({a, b, c}) gives {b, c, a}: Tab from a reaches b, then c, then back to a.
    order.append(order.takeFirst());
    return order;
}

// For example, BackRound({a, b, c}) gives {c, b, a}, because Shift+Tab from a goes to c first.
QStringList BackRound(const QStringList& order) {
    QStringList back;
    for (int k = static_cast<int>(order.size()) - 1; k >= 0; --k)
        back << order[k];
    return back;
}

}  // namespace

class TabOrderTest : public QObject {
    Q_OBJECT

  private:
    struct Walked {
        QString Opened;
        QStringList Forward;
        QStringList Backward;
    };

    static Walked WalkWindow(QWidget& window, int count) {
        Activate(&window);
        (void)QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 2000);
        Walked walked;
        walked.Opened = FocusName();
        // A forward round of count presses ends back on the first control, so the backward walk
        // starts from the same place.
        walked.Forward = Walk(count, Qt::Key_Tab);
        walked.Backward = Walk(count, Qt::Key_Backtab);
        return walked;
    }

    static void Check(const Walked& walked, const QStringList& order) {
        QCOMPARE(walked.Opened, order.first());
        QCOMPARE(walked.Forward, Round(order));
        QCOMPARE(walked.Backward, BackRound(order));
    }

    // Opens the dialog behind the main window's button and walks it.
    static void WalkDialog(const QString& button, const QStringList& order) {
        Quillorn app;
        Walked walked;
        // The walk runs inside the script, while the modal dialog is still open.
        app.dialogs.QueueDialog([&](QDialog& dialog) { walked = WalkWindow(dialog, static_cast<int>(order.size())); });
        Click(app.window, button);
        // Exactly one dialog must have been run by the button.
        QCOMPARE(app.dialogs.DialogsRun().size(), 1);
        Check(walked, order);
    }

  private slots:
    void theMainWindow() {
        Quillorn app;
        Check(WalkWindow(app.window, static_cast<int>(MainOrder().size())), MainOrder());
    }

    // Each dialog the main window's buttons open, walked from its first control.
    void theDialogs_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("race") << QString("cmdAddRace") << RaceOrder();
        QTest::newRow("class") << QString("cmdAddClass") << ClassOrder();
        QTest::newRow("modifiers") << QString("cmdModifiers") << ModifiersOrder();
        QTest::newRow("terminology") << QString("cmdTerminology") << TerminologyOrder();
    }

    void theDialogs() {
        QFETCH(QString, button);
        QFETCH(QStringList, order);
        WalkDialog(button, order);
    }

    // The class picker opens only from inside the race window, so the rules are first given one
    // class and one race.
    void theClassPicker() {
        Quillorn app;
        qel::EditorRules rules = qel::editor::StartEditor().Rules;
        rules.SystemName = "Tabbing";
        rules.Classes = {MakeClass("Fighter")};
        rules.Races = {MakeRace("human", {0})};
        app.Open("tab.Qel", rules);
        const QStringList order = {"lstClasses", "cmdAdd", "cmdCancel"};
        Walked walked;
        app.dialogs.QueueDialog([&](QDialog& race) {
            // The picker's script is queued inside the race script, before cmdRaceAddClass is
            // clicked, so it is waiting when the nested picker opens.
            app.dialogs.QueueDialog(
                [&](QDialog& picker) { walked = WalkWindow(picker, static_cast<int>(order.size())); });
            Click(race, "cmdRaceAddClass");
        });
        Click(app.window, "cmdAddRace");
        Check(walked, order);
    }
};

// QTEST_MAIN supplies main() and runs the slots. The .moc include is needed because TabOrderTest
// is declared in this .cpp file.
QTEST_MAIN(TabOrderTest)
#include "tab_order_test.moc"
