// Tolvenar's lists on the player's roads from the keyboard: choosing with the arrows, Tab and Enter
// through Modify and roll-for, and the selection the export takes.
#include <QDialog>
#include <QPushButton>

#include "lists_gui_support.h"

namespace qel::tolvenar::test {
namespace {

class ListRoadsTest : public QObject {
    Q_OBJECT

  private slots:
    // The player's road from the keyboard: in Modify, Down chooses the only class and Keep keeps
    // it, so the export has its class.
    void ModifyKeepsTheOnlyClassChosenByDown() {
        Tolvenar app;
        app.Start();
        UseHumanFightersOnly(app);
        app.Session().SetExportFolder(app.Folder().toStdString());
        app.dialogs.QueueDialog([](QDialog& modify) {
            auto* classes = Find<QListWidget>(modify, "lstClasses");
            QCOMPARE(Items(modify, "lstClasses"), QStringList{"Fighter"});
            classes->setFocus(Qt::TabFocusReason);
            Key(*classes, Qt::Key_Down);
            Click(modify, "cmdKeep");
        });
        Trigger(app.Window(), "itmModifyCharacter");
        QCOMPARE(SelectedRow(app.Window(), "lstClass"), 0);
        Type(app.Window(), "txtName", "Brom");
        Click(app.Window(), "cmdExport");
        QCOMPARE(LastMessage(app.dialogs).Title, std::string("Export successful"));
        QCOMPARE(app.Session().CurrentCharacter().ClassIndex, 0);
    }

    // The chosen race is drawn in another colour while its list has the keyboard, so the player
    // sees where the arrows will go.
    void TheListWithTheKeyboardShowsIt() {
        Tolvenar app;
        app.Start();
        app.Window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&app.Window()));
        auto* races = Find<QListWidget>(app.Window(), "lstRace");
        ClickRow(*races, 0);
        QCOMPARE(QApplication::focusWidget(), races);
        const QRect row = races->visualItemRect(races->item(0));
        const QPoint besideText(row.right() - 10, row.center().y());  // the selection, not the letters
        const QColor focused = races->viewport()->grab().toImage().pixelColor(besideText);
        Key(*races, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != races);
        QCOMPARE(SelectedRow(app.Window(), "lstRace"), 0);
        const QColor unfocused = races->viewport()->grab().toImage().pixelColor(besideText);
        // Plainly different to the eye, not a shade apart.
        const int difference = std::abs(focused.red() - unfocused.red()) +
                               std::abs(focused.green() - unfocused.green()) +
                               std::abs(focused.blue() - unfocused.blue());
        QVERIFY2(difference >= 60, qPrintable(focused.name() + " and " + unfocused.name()));
        QCOMPARE(unfocused == races->palette().color(QPalette::Base), false);  // still shown as chosen
    }

    // A class chosen and then Ctrl+clicked stays the class that is exported.
    void ExportTakesTheSelectedClass() {
        Tolvenar app;
        app.Start();
        app.Session().SetExportFolder(app.Folder().toStdString());
        Trigger(app.Window(), "itmFormat_0");
        auto* classes = Find<QListWidget>(app.Window(), "lstClass");
        ClickRow(*classes, 1);
        ClickRow(*classes, 1, Qt::ControlModifier);
        Key(*classes, Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(SelectedRow(app.Window(), "lstClass"), 1);
        Type(app.Window(), "txtName", "Brom");
        Click(app.Window(), "cmdExport");
        QCOMPARE(LastMessage(app.dialogs).Title, std::string("Export successful"));
        QCOMPARE(app.Session().CurrentCharacter().ClassIndex, ItemValue(*classes, 1));
    }

    // Done is reached from the keyboard alone: Tab to a list, arrows, Enter.
    void RollForIsDoneFromTheKeyboard() {
        Tolvenar app;
        app.Start();
        app.dialogs.QueueDialog([](QDialog& method) {
            Click(method, "radMethod_6");
            Click(method, "cmdOK");
        });
        app.dialogs.QueueDialog([](QDialog& rollFor) {
            auto* races = Find<QListWidget>(rollFor, "lstForRace");
            QCOMPARE(rollFor.focusWidget(), races);  // where the player starts
            Key(*races, Qt::Key_Down);               // chooses the highlighted first entry
            Key(*races, Qt::Key_Down);
            Key(*races, Qt::Key_Tab);
            auto* classes = Find<QListWidget>(rollFor, "lstForClass");
            QCOMPARE(rollFor.focusWidget(), classes);
            Key(*classes, Qt::Key_Down);
            Key(*classes, Qt::Key_Down);
            QVERIFY(Find<QPushButton>(rollFor, "cmdDone")->isEnabled());
            Key(*classes, Qt::Key_Return);
            QVERIFY(!rollFor.isVisible());
        });
        Trigger(app.Window(), "itmRollingMethod");
        QCOMPARE(app.Session().RollingMethod(), 6);
        QCOMPARE(app.Session().RollForRace(), 1);
        QVERIFY(app.Session().RollForClass() >= 0);
        QCOMPARE(app.dialogs.Unanswered(), 0);
    }
};

}  // namespace

}  // namespace qel::tolvenar::test

QTEST_MAIN(qel::tolvenar::test::ListRoadsTest)

#include "list_roads_gui_test.moc"
