// The controls of Tolvenar that a screen reader cannot read from a caption: the Colours dialog's
// swatches, which say their colour and what they colour; the dice of the advanced rolls, which say
// their value and where they lie; and a class list with nothing in it, which says it is empty.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QDialog>
#include <QLabel>

#include "accessibility_checks.h"
#include "announcement_log.h"
#include "generator/ui/colours_dialog.h"
#include "tolvenar_gui_support.h"

namespace qel::tolvenar::test {
namespace {

namespace a11y = qel::accessibility;

QAccessibleInterface* Exposed(QWidget& window, const QString& name) {
    return QAccessible::queryAccessibleInterface(Find<QWidget>(window, name));
}

// The fixed swatches by the names of the palette they come from, their values written out here.
const std::pair<int, const char*> kFixedSwatches[] = {
    {0, "white #ffffff"},  {2, "grey #808080"},  {4, "red #ff0000"},     {5, "yellow #ffff00"},
    {6, "green #00ff00"},  {7, "cyan #00ffff"},  {8, "blue #0000ff"},    {9, "magenta #ff00ff"},
    {10, "olive #808000"}, {11, "navy #000080"}, {12, "purple #800080"},
};

class AccessibleColoursTest : public QObject {
    Q_OBJECT

  private slots:
    // Each swatch is an entry of the swatch list named by its colour; the ones chosen say for
    // what; Space on a framed swatch moves the roles and is announced.
    void swatchesSayTheirColourAndTheirRole() {
        Tolvenar app;
        app.Start();
        bool ran = false;
        app.dialogs.QueueDialog([&](QDialog& dialog) {
            QAccessibleInterface* list = Exposed(dialog, "shpSwatches");
            QCOMPARE(list->role(), QAccessible::List);
            QCOMPARE(list->childCount(), 13);
            for (const auto& [swatch, name] : kFixedSwatches) {
                QCOMPARE(list->child(swatch)->role(), QAccessible::ListItem);
                QCOMPARE(list->child(swatch)->text(QAccessible::Name), QString(name));
                QCOMPARE(list->child(swatch)->text(QAccessible::Description), QString());
            }
            // The defaults: the scheme's button face behind, its button text for both texts.
            const QString face = dialog.palette().color(QPalette::Button).name();
            const QString text = dialog.palette().color(QPalette::ButtonText).name();
            QVERIFY(list->child(1)->text(QAccessible::Name).startsWith("Button face, "));
            QVERIFY(list->child(1)->text(QAccessible::Name).endsWith(face));
            QVERIFY(list->child(3)->text(QAccessible::Name).startsWith("Button text, "));
            QVERIFY(list->child(3)->text(QAccessible::Name).endsWith(text));
            QCOMPARE(list->child(1)->text(QAccessible::Description), QString("Background"));
            QCOMPARE(list->child(3)->text(QAccessible::Description), QString("Ability scores, Other text"));
            QVERIFY(list->child(1)->state().selected);
            QVERIFY(!list->child(3)->state().selected);

            a11y::AnnouncementLog log;
            QWidget* swatches = Find<QWidget>(dialog, "shpSwatches");
            gui_input::Activate(&dialog);
            QCOMPARE(QApplication::focusWidget(), swatches);
            gui_input::PressKeys(swatches, {Qt::Key_End, Qt::Key_Space});
            QVERIFY(list->child(12)->state().focused);
            QCOMPARE(list->child(12)->text(QAccessible::Description), QString("Background"));
            QCOMPARE(list->child(1)->text(QAccessible::Description), QString());
            const auto heard = log.Of("shpSwatches", QAccessible::DescriptionChanged);
            QVERIFY(!heard.empty());
            QCOMPARE(heard.back().Description, QString("Background: purple #800080"));
            ran = true;
        });
        Trigger(app.Window(), "itmColours");
        QVERIFY(ran);
    }

    // Player-chosen colours stay as chosen, but the dialog says their contrast and warns in words
    // (and to a screen reader) below 4.5:1: yellow scores on white are 1.07:1 ((1 + 0.05) / (0.2126
    // + 0.7152 + 0.05)).
    void theColoursDialogWarnsOfColoursHardToRead() {
        Tolvenar app;
        app.Start();
        bool ran = false;
        app.dialogs.QueueDialog([&](QDialog& colours) {
            auto& dialog = static_cast<ColoursDialog&>(colours);
            auto* said = Find<QLabel>(dialog, "lblContrast");
            QVERIFY2(!said->text().contains("Warning"), qPrintable(said->text()));
            a11y::AnnouncementLog log;
            QTest::mouseClick(&dialog, Qt::LeftButton, {}, dialog.TwipsToPoint(600, 120 + 100));  // white behind
            Click(dialog, "radColour_2");
            QTest::mouseClick(&dialog, Qt::LeftButton, {}, dialog.TwipsToPoint(600, 120 + 480 * 5 + 100));  // yellow
            QVERIFY2(said->text().contains("ability scores 1.0:1."), qPrintable(said->text()));
            QVERIFY2(said->text().endsWith("Warning: below 4.5:1 may be hard to read."), qPrintable(said->text()));
            QVERIFY(!log.Of("lblContrast", QAccessible::Alert).empty());
            Click(dialog, "cmdDone");
            ran = true;
        });
        Trigger(app.Window(), "itmColours");
        QVERIFY(ran);
        QCOMPARE(app.Session().Colours().ScoreColour, generator::ColourValue{0x0000FFFF});
        QCOMPARE(app.Session().Colours().BackColour, generator::ColourValue{0x00FFFFFF});
    }

    // A die is spoken as its value and described by its list and its place in it.
    void diceSayTheirValueAndWhereTheyAre() {
        Tolvenar app;
        app.Start();
        app.Session().SetRollingMethod(2);
        app.random.Scores({15, 8, 17, 10, 13, 6});
        bool ran = false;
        app.dialogs.QueueDialog([&](QDialog& roll) {
            QAccessibleTableInterface* reserve = Exposed(roll, "lstReserve_1")->tableInterface();
            QVERIFY(reserve != nullptr);
            const QStringList shown = Items(roll, "lstReserve_1");
            QCOMPARE(shown.size(), 6);
            for (int row = 0; row < shown.size(); ++row) {
                QAccessibleInterface* die = reserve->cellAt(row, 0);
                QCOMPARE(die->text(QAccessible::Name), shown[row].trimmed());
                QCOMPARE(die->text(QAccessible::Description), QString("Dex reserve, %1 of 6").arg(row + 1));
            }
            QCOMPARE(reserve->cellAt(2, 0)->text(QAccessible::Name), QString("17"));
            gui_input::ClickRow(Find<QListWidget>(roll, "lstReserve_1"), 2);
            QAccessibleInterface* placed = Exposed(roll, "lstAbility_1")->tableInterface()->cellAt(0, 0);
            QCOMPARE(placed->text(QAccessible::Name), QString("17"));
            QCOMPARE(placed->text(QAccessible::Description), QString("Dex dice, 1 of 1"));
            QCOMPARE(Exposed(roll, "lstReserve_0")->tableInterface()->cellAt(4, 0)->text(QAccessible::Description),
                     QString("Str reserve, 5 of 5"));
            ran = true;
        });
        Click(app.Window(), "cmdReroll");
        QVERIFY(ran);
    }

    // Scores no class accepts leave the class lists empty: still Tab stops, they say so, in the
    // main window and in Modify alike.
    void emptyClassListsSayTheyAreEmpty() {
        Tolvenar app;
        app.random.Scores({3, 3, 3, 3, 3, 3});
        app.Start();
        QCOMPARE(Items(app.Window(), "lstClass").size(), 0);
        QTRY_COMPARE(Exposed(app.Window(), "lstClass")->text(QAccessible::Description), QString("Empty"));
        QStringList faults =
            a11y::NameFaults(app.Window(), {{"lstRace", "The possible races for this character"},
                                            {"lstClass", a11y::SpokenCaption(LabelText(app.Window(), "lblClass"))}});
        bool ran = false;
        app.dialogs.QueueDialog([&](QDialog& modify) {
            QCOMPARE(Items(modify, "lstClasses").size(), 0);
            faults << a11y::NameFaults(modify);
            // A class appears once Str is high enough for a fighter; the list stops saying empty.
            for (int step = 0; step < 6; ++step)
                Click(modify, "cmdIncAbility_0");
            QVERIFY(!Items(modify, "lstClasses").isEmpty());
            QTRY_COMPARE(Exposed(modify, "lstClasses")->text(QAccessible::Description), QString());
            ran = true;
        });
        Trigger(app.Window(), "itmModifyCharacter");
        QVERIFY(ran);
        for (const QString& fault : faults)
            qInfo("%s", qPrintable(fault));
        QVERIFY(faults.isEmpty());
    }
};

}  // namespace
}  // namespace qel::tolvenar::test

QTEST_MAIN(qel::tolvenar::test::AccessibleColoursTest)
#include "accessibility_colours_gui_test.moc"
