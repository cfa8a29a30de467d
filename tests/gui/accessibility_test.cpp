// Every Quillorn window and dialog, walked through QAccessible as a screen reader sees it: named
// controls, readable colours in dark and high-contrast schemes, and text uncut at twice the size.
#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QPalette>
#include <QTest>

#include "accessibility_checks.h"
#include "announcement_log.h"
#include "expect_none.h"
#include "first_arrow_walk.h"
#include "test_palettes.h"
#include "ui/object_names.h"
#include "window_tour.h"

using namespace qel::gui_test;
namespace a11y = qel::accessibility;

namespace {

// Runs one check over every window and returns the faults of all of them.
QStringList FaultsOfEveryWindow(const std::function<QStringList(QWidget&)>& check,
                                const qel::EditorRules& rules = SmallRules()) {
    Quillorn app;
    QStringList faults;
    QStringList seen;
    TourQuillorn(app, rules, [&](QWidget& window) {
        seen << window.objectName();
        for (const QString& fault : check(window))
            faults << window.objectName() + " / " + fault;
    });
    if (seen.size() < 10)
        faults << "only these windows were reached: " + seen.join(", ");
    return faults;
}

QString Caption(QWidget& window, const QString& labelName) {
    return a11y::SpokenCaption(Find<QLabel>(window, labelName)->text());
}

// The names the windows give controls that no single caption names: boxes in a grid are read as
// row and column, lists without a caption by the window's title or by what they hold.
a11y::ExpectedNames DesignedNames(QWidget& window) {
    a11y::ExpectedNames names;
    const QString id = window.objectName();
    for (int k = 0; id == "frmRace" && k < qel::kAbilityCount; ++k) {
        const QString ability = Caption(window, qel::ui::IndexedName("lblRaceAbility", k));
        names[qel::ui::IndexedName("txtRaceMin", k)] = ability + " Min";
        names[qel::ui::IndexedName("txtRaceMax", k)] = ability + " Max";
        names[qel::ui::IndexedName("txtRaceAdj", k)] = ability + " Adj";
    }
    if (id == "frmClass") {
        for (int k = 0; k < qel::kThiefSkillCount; ++k)
            names[qel::ui::IndexedName("txtThiefBase", k)] =
                a11y::SpokenCaption(Find<QCheckBox>(window, qel::ui::IndexedName("chkThiefBase", k))->text()) + " base";
        names["txtGold_0"] = "Starting gold dice";
        names["txtGold_1"] = "Starting gold die sides";
        names["txtGold_2"] = "Starting gold bonus";
    }
    if (id == "frmModifiers")
        names = {{"cmbWhichDex", "Thief Skill Adjustments ability"},
                 {"cmbDexMod", "Thief Skill Adjustments score"},
                 {"cmbWhichInt", "Languages ability"},
                 {"cmbIntMod", "Languages score"}};
    if (id == "frmClassList")
        names["lstClasses"] = window.windowTitle();
    if (id == "dlgOdds")
        names["tblOdds"] = "Odds";
    if (id == "frmFiles")
        names = {{"Dir1", "Folders"}, {"Drive1", "Drives"}, {"File1", "Files"}, {"txtFileName", "File name"}};
    if (id == "HelpViewer")
        names["HelpText"] = "Help text";
    return names;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void contrastIsComputedFromTheLuminanceFormula() {
        QCOMPARE(a11y::ContrastRatio(Qt::black, Qt::white), 21.0);
        QCOMPARE(a11y::ContrastRatio(Qt::white, Qt::white), 1.0);
        // Pure red on white falls short of 4.5:1; the grey #767676 is the lightest that reaches it.
        QVERIFY(qAbs(a11y::ContrastRatio(QColor(255, 0, 0), Qt::white) - 4.0) < 0.01);
        QVERIFY(a11y::ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white) >= 4.5);
        QVERIFY(a11y::ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white) < 4.5);
        QCOMPARE(a11y::SpokenCaption("&Name:"), QString("Name"));
        QCOMPARE(a11y::SpokenCaption("Salt && &pepper"), QString("Salt & pepper"));
    }

    void everyControlIsNamedAsItReads() {
        const QStringList faults =
            FaultsOfEveryWindow([](QWidget& window) { return a11y::NameFaults(window, DesignedNames(window)); });
        a11y::ExpectNone(faults);
    }

    void everyTextIsReadableInTheDefaultDarkAndHighContrastSchemes() {
        a11y::ExpectNone(a11y::FaultsInEveryScheme(
            [] { return FaultsOfEveryWindow([](QWidget& w) { return a11y::ContrastFaults(w); }); }));
    }

    // The save dialog's refusal line is worked out again when the scheme changes under the open window.
    void aRefusalFollowsTheScheme() {
        Quillorn app;
        QStringList faults;
        QColor refusalRed;
        TourQuillorn(app, SmallRules(), [&](QWidget& window) {
            auto* box = window.findChild<QLineEdit*>("txtFileName");
            if (box == nullptr || !box->isVisible())
                return;
            Type(window, "txtFileName", "sub/rules");
            auto* refusal = Find<QLabel>(window, "lblFileNameRefusal");
            if (!refusal->isVisible())
                faults << "no refusal shown for sub/rules";
            const QPalette original = QApplication::palette();
            QApplication::setPalette(a11y::DarkPalette());
            faults << a11y::ContrastFaults(window);
            refusalRed = refusal->palette().color(QPalette::WindowText);
            QApplication::setPalette(original);
        });
        QVERIFY(refusalRed.isValid());
        QCOMPARE(refusalRed.hue(), 0);
        a11y::ExpectNone(faults);
    }

    // In every window, a list reached by Tab with nothing chosen takes its first arrow as a choice
    // of the highlighted entry.
    void theFirstArrowChoosesTheHighlightedEntryInEveryList() {
        int tried = 0;
        a11y::ExpectNone(
            FaultsOfEveryWindow([&tried](QWidget& window) { return a11y::FirstArrowFaults(window, tried); }));
        QVERIFY2(tried >= 4, qPrintable(QString("only %1 lists were tried").arg(tried)));
    }

    // A new rules set has no races and no classes: the lists stay Tab stops and say they are
    // empty, until an entry arrives.
    void theListsOfANewRulesSetSayTheyAreEmpty() {
        Quillorn app;
        ShowOnScreen(&app.window);
        for (const char* list : {"lstRaces", "lstClasses"}) {
            QCOMPARE(Find<QListWidget>(app.window, list)->count(), 0);
            QCOMPARE(
                QAccessible::queryAccessibleInterface(Find<QWidget>(app.window, list))->text(QAccessible::Description),
                QString("Empty"));
        }
        a11y::ExpectNone(a11y::NameFaults(app.window, DesignedNames(app.window)));
        app.Open("tour.Qel", SmallRules());
        QTRY_COMPARE(QAccessible::queryAccessibleInterface(Find<QWidget>(app.window, "lstRaces"))
                         ->text(QAccessible::Description),
                     QString());
    }

    // The two columns' Add, Modify and Remove read alike; each says which list it acts on.
    void theButtonsOfEachListSayWhichListTheyActOn() {
        Quillorn app;
        ShowOnScreen(&app.window);
        for (const char* button : {"cmdAddClass", "cmdModifyClass", "cmdRemoveClass"})
            QCOMPARE(QAccessible::queryAccessibleInterface(Find<QWidget>(app.window, button))
                         ->text(QAccessible::Description),
                     Caption(app.window, "lblClasses"));
        for (const char* button : {"cmdAddRace", "cmdModifyRace", "cmdRemoveRace"})
            QCOMPARE(QAccessible::queryAccessibleInterface(Find<QWidget>(app.window, button))
                         ->text(QAccessible::Description),
                     Caption(app.window, "lblRaces"));
    }

    // A refusal of a typed file name is announced as it appears, under the words it shows.
    void aRefusedFileNameIsAnnounced() {
        Quillorn app;
        QStringList heard;
        TourQuillorn(app, SmallRules(), [&](QWidget& window) {
            if (window.findChild<QLineEdit*>("txtFileName") == nullptr ||
                !Find<QWidget>(window, "txtFileName")->isVisible())
                return;
            a11y::AnnouncementLog log;
            Type(window, "txtFileName", "sub/rules");
            const QString shown = Find<QLabel>(window, "lblFileNameRefusal")->text();
            for (const auto& alert : log.Of("lblFileNameRefusal", QAccessible::Alert))
                heard << alert.Name;
            QVERIFY(!shown.isEmpty());
            QVERIFY(heard.contains(shown));
        });
        QVERIFY(!heard.isEmpty());
    }

    void everyTextFitsAtTwiceTheSizeWithLongNames() {
        const QFont original = QApplication::font();
        QFont large = original;
        large.setPointSizeF(original.pointSizeF() * 2);
        QApplication::setFont(large);
        const QStringList faults =
            FaultsOfEveryWindow([](QWidget& window) { return a11y::FitFaults(window); }, LongNamedRules());
        QApplication::setFont(original);
        a11y::ExpectNone(faults);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
