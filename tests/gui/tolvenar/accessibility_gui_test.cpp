// Every Tolvenar window and dialog, walked through QAccessible as a screen reader sees it: each
// control a player reaches by Tab speaks the name a sighted player reads beside it.
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QMenu>
#include <functional>

#include "accessibility_checks.h"
#include "dialog_tour.h"
#include "expect_none.h"
#include "first_arrow_walk.h"
#include "test_palettes.h"
#include "tolvenar_gui_support.h"
#include "ui/focus_mark.h"
#include "ui/object_names.h"
#include "ui/readable_colours.h"

namespace qel::tolvenar::test {
namespace {

namespace a11y = qel::accessibility;

// Shows the main window with a race and a class chosen, then every dialog it opens, as a player
// reaches them from its menus and buttons.
void TourTolvenar(Tolvenar& app, const WindowVisitor& visit) {
    app.Start();
    Select(app.Window(), "lstRace", 1);
    Select(app.Window(), "lstClass", 0);
    TourDialogsFromMainWindow(app, visit,
                              [](QDialog& dialog) {
                                  Select(dialog, "lstForRace", 1);
                                  Select(dialog, "lstForClass", 1);
                                  Click(dialog, "cmdCancel");
                              },
                              {"itmColours", "itmCustomSys", "itmFolder", "itmAbout"});
    // The party window is no dialog: it opens beside the main window and stays.
    Trigger(app.Window(), "itmParty");
    QWidget* party = Find<QWidget>(app.Window(), "frmParty");
    QTest::qWait(20);
    visit(*party);
}

// The names the windows give controls that no caption names: the main window's lists are named by
// the sentences beside them, lists side by side by what they hold, dice lists by the ability
// heading their column.
a11y::ExpectedNames DesignedNames(QWidget& window) {
    a11y::ExpectedNames names;
    const QString id = window.objectName();
    if (id == "frmGenerate")
        names = {{"lstRace", "The possible races for this character"},
                 {"lstClass", a11y::SpokenCaption(LabelText(window, "lblClass"))}};
    if (id == "dlgWhyNot")
        names["txtWhyNot"] = "Reasons";
    if (id == "dlgRollFor")
        names = {{"lstForRace", "Races"}, {"lstForClass", "Classes"}};
    for (int k = 0; id == "frmAdvRoll" && k < kAbilityCount; ++k) {
        const QString ability = LabelText(window, ui::IndexedName("lblAbility", k));
        names[ui::IndexedName("lstAbility", k)] = ability + " dice";
        names[ui::IndexedName("lstReserve", k)] = ability + " reserve";
    }
    if (id == "dlgColours")
        names["shpSwatches"] = "Colour swatches";
    if (id == "frmSystem" || id == "frmExportFolder")
        names = {{"Dir1", "Folders"}, {"Drive1", "Drives"}, {"File1", "Files"}};
    return names;
}

// The name a screen reader speaks for the control.
QString AccessibleName(QWidget& window, const QString& name) {
    return QAccessible::queryAccessibleInterface(Find<QWidget>(window, name))->text(QAccessible::Name);
}

// Runs one check over every window and returns the faults of all of them, each after its window.
QStringList FaultsOfEveryWindow(const std::function<QStringList(QWidget&)>& check) {
    Tolvenar app;
    QStringList faults;
    QStringList seen;
    TourTolvenar(app, [&](QWidget& window) {
        seen << window.objectName();
        for (const QString& fault : check(window))
            faults << window.objectName() + " / " + fault;
    });
    const QStringList expected = {"frmGenerate",      "frmDetails",      "dlgWhyNot",  "frmModify",
                                  "dlgRollingMethod", "dlgRollFor",      "frmAdvRoll", "dlgColours",
                                  "frmSystem",        "frmExportFolder", "AboutBox",   "frmParty"};
    if (seen != expected)
        faults << "windows reached: " + seen.join(", ") + "; expected: " + expected.join(", ");
    return faults;
}

class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void everyControlIsNamedAsItReads() {
        a11y::ExpectNone(
            FaultsOfEveryWindow([](QWidget& window) { return a11y::NameFaults(window, DesignedNames(window)); }));
    }

    // In every window, a list reached by Tab with nothing chosen takes its first arrow as a choice
    // of the highlighted entry.
    void theFirstArrowChoosesTheHighlightedEntryInEveryList() {
        int tried = 0;
        a11y::ExpectNone(
            FaultsOfEveryWindow([&tried](QWidget& window) { return a11y::FirstArrowFaults(window, tried); }));
        QVERIFY2(tried >= 4, qPrintable(QString("only %1 lists were tried").arg(tried)));
    }

    // A score is spoken as the ability and its value, without the colon and blanks between them,
    // and the class list follows its sentence when another race is chosen.
    void scoresAndTheClassListAreSpokenAsTheyRead() {
        Tolvenar app;
        app.random.Scores({18, 9, 12, 10, 11, 13});
        app.Start();
        for (const auto& [label, spoken] : {std::pair{"lblStat_0", "Str 18"},
                                            {"lblStat_1", "Dex 9"},
                                            {"lblStat_2", "Con 12"},
                                            {"lblStat_5", "Cha 13"}})
            QCOMPARE(AccessibleName(app.Window(), label), QString(spoken));
        Select(app.Window(), "lstRace", 1);
        const QString sentence = LabelText(app.Window(), "lblClass");
        QVERIFY(sentence.contains(Items(app.Window(), "lstRace").at(1).toLower()));
        QVERIFY(sentence.endsWith(':'));
        QCOMPARE(AccessibleName(app.Window(), "lstClass"), sentence.chopped(1));
    }

    // Every text on its background and every selection mark on its list, in every window.
    void everyTextIsReadableInTheDefaultDarkAndHighContrastSchemes() {
        a11y::ExpectNone(a11y::FaultsInEveryScheme(
            [] { return FaultsOfEveryWindow([](QWidget& w) { return a11y::ContrastFaults(w); }); }));
    }

    // The shades of the open windows are worked out again when the scheme changes under them.
    void openWindowsFollowAChangeOfScheme() {
        const QPalette original = QApplication::palette();
        QStringList faults;
        QStringList followed;
        Tolvenar app;
        TourTolvenar(app, [&](QWidget& window) {
            for (const auto& [scheme, palette] : a11y::SchemesToCheck()) {
                if (scheme == "default")
                    continue;
                QApplication::setPalette(palette);
                for (const QString& fault : a11y::ContrastFaults(window))
                    faults << scheme + ": " + window.objectName() + " / " + fault;
            }
            QApplication::setPalette(original);
            followed << window.objectName();
        });
        QCOMPARE(followed.size(), 12);
        a11y::ExpectNone(faults);
    }

    // The Colours dialog's cyan marker is painted in a shade of cyan that stands out on the window.
    void theSwatchMarkerStandsOutInEveryScheme() {
        const QPalette original = QApplication::palette();
        QStringList faults;
        Tolvenar app;
        app.Start();
        VisitNext(app, [&](QWidget& dialog) {
            QWidget* swatches = Find<QWidget>(dialog, "shpSwatches");
            for (const auto& [scheme, palette] : a11y::SchemesToCheck()) {
                QApplication::setPalette(palette);
                QTest::qWait(20);
                const QColor window = swatches->palette().color(QPalette::Window);
                const QColor marker = ui::ReadableShade(QColor(0, 255, 255), window, ui::kMarkContrast);
                const QImage painted = swatches->grab().toImage();
                int markerPixels = 0;
                for (int y = 0; y < painted.height(); ++y)
                    for (int x = 0; x < painted.width(); ++x)
                        markerPixels += painted.pixelColor(x, y) == marker ? 1 : 0;
                if (markerPixels < 20 || marker.hue() != 180 ||
                    a11y::ContrastRatio(marker, window) < a11y::kMarkContrast)
                    faults << QString("%1: marker %2 on %3, %4 pixels")
                                  .arg(scheme, marker.name(), window.name())
                                  .arg(markerPixels);
            }
            QApplication::setPalette(original);
        });
        Trigger(app.Window(), "itmColours");
        a11y::ExpectNone(faults);
    }

    // With the keyboard and without it, a list's selection reads and stands out from the list, and
    // the two shades differ clearly, in every scheme.
    void theSelectionShowsWhichListHasTheKeyboardInEveryScheme() {
        const QPalette original = QApplication::palette();
        QWidget window;
        auto* list = new QListWidget(&window);
        ui::ShowFocusMark(*list);
        window.show();
        for (const auto& [scheme, palette] : a11y::SchemesToCheck()) {
            QApplication::setPalette(palette);
            QTest::qWait(20);
            QList<QColor> marks;
            for (QEvent::Type change : {QEvent::FocusIn, QEvent::FocusOut}) {
                QFocusEvent event(change);
                QApplication::sendEvent(list, &event);
                const QPalette shown = list->palette();
                const QColor mark = shown.color(QPalette::Highlight);
                QVERIFY2(a11y::ContrastRatio(shown.color(QPalette::HighlightedText), mark) >= a11y::kTextContrast,
                         qPrintable(scheme));
                QVERIFY2(a11y::ContrastRatio(mark, shown.color(QPalette::Base)) >= a11y::kMarkContrast,
                         qPrintable(scheme + ": " + mark.name() + " on " + shown.color(QPalette::Base).name()));
                marks << mark;
            }
            QVERIFY2(a11y::ContrastRatio(marks[0], marks[1]) >= 1.3,
                     qPrintable(scheme + ": " + marks[0].name() + " and " + marks[1].name()));
        }
        QApplication::setPalette(original);
    }
};

}  // namespace
}  // namespace qel::tolvenar::test

QTEST_MAIN(qel::tolvenar::test::AccessibilityTest)
#include "accessibility_gui_test.moc"
