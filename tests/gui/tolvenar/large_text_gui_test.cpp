// Every Tolvenar window and dialog at twice the usual text size, under rules whose names are as long
// as players write them: every text shows whole, every score shows, and every window fits a
// 1280x800 screen.
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QScopeGuard>
#include <functional>

#include "accessibility_checks.h"
#include "browser_test_support.h"
#include "dialog_tour.h"
#include "expect_none.h"
#include "generator/ui/help_topics.h"
#include "rules/builtin_rules.h"
#include "rules/rules_conversion.h"
#include "rules/rules_writer.h"
#include "tolvenar_gui_support.h"
#include "ui/help_viewer.h"
#include "ui/object_names.h"

namespace qel::tolvenar::test {
namespace {

namespace a11y = qel::accessibility;

const char* const kAbilities[] = {"Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom", "Charisma"};

// A name of sixty characters in words, as a writer of rules names a race or a class.
std::string SixtyCharacters(const std::string& name) {
    return (name + " of the far northern marches and the misty isles beyond the sea").substr(0, 60);
}

// The built-in rules with the abilities named in full and every race and class named at length.
void WriteLongNamedRules(const Tolvenar& app, const QString& file) {
    EditorRules rules = EditorRulesFrom(BuildBuiltInRules());
    rules.SystemName = SixtyCharacters("Rules");
    for (std::size_t i = 0; i < rules.Names.AbilityNames.size(); ++i)
        rules.Names.AbilityNames[i] = kAbilities[i];
    for (auto& race : rules.Races)
        race.Name = SixtyCharacters(race.Name);
    for (auto& kind : rules.Classes)
        kind.Name = SixtyCharacters(kind.Name);
    QVERIFY(SaveGameSystem(rules, app.FilePath(file).toStdString()).Ok());
}

// Installs the long-named rules through the rules chooser, then shows every window a player opens
// from the main window's menus and buttons, and the help.
void TourWithLongNames(Tolvenar& app, const WindowVisitor& visit) {
    app.Start();
    WriteLongNamedRules(app, "long.Qel");
    app.Session().SetRulesFolder(app.Folder().toStdString());
    VisitNext(app, visit, [](QDialog& chooser) {
        browser_test::ClickEntry(Find<QListWidget>(chooser, "File1"), "long.Qel");
        QTest::qWait(20);
        Click(chooser, "cmdActivate");
    });
    Trigger(app.Window(), "itmCustomSys");
    Select(app.Window(), "lstRace", 0);
    Select(app.Window(), "lstClass", 0);
    TourDialogsFromMainWindow(app, visit, [](QDialog& dialog) { Click(dialog, "cmdCancel"); },
                              {"itmColours", "itmFolder", "itmAbout"});
    ui::HelpViewer help(TolvenarHelpBook());
    help.ShowTopic(kHelpContents);
    help.show();
    QTest::qWait(50);
    visit(help);
}

// Every score label of the window shows its score, inside the window.
QStringList ScoreFaults(QWidget& window) {
    QStringList faults;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        const QString name = label->objectName();
        if (!label->isVisible() ||
            !(name.startsWith("lblStat_") || name.startsWith("lblTotal_") || name.startsWith("lblScore_")))
            continue;
        const QString text = label->text().trimmed();
        if (text.isEmpty() || !text.back().isDigit())
            faults << name + ": shows no score (\"" + label->text() + "\")";
        const QRect shown(label->mapTo(&window, QPoint(0, 0)), label->size());
        if (!window.rect().contains(shown))
            faults << name + ": reaches outside the window";
    }
    return faults;
}

class LargeTextTest : public QObject {
    Q_OBJECT

  private slots:
    void everyWindowShowsItsTextWholeAtTwiceTheSize() {
        const QFont original = QApplication::font();
        QFont large = original;
        large.setPointSizeF(original.pointSizeF() * 2);
        QApplication::setFont(large);
        auto restore = qScopeGuard([original] { QApplication::setFont(original); });
        Tolvenar app;
        QStringList faults;
        QStringList seen;
        TourWithLongNames(app, [&](QWidget& window) {
            seen << window.objectName();
            for (const QString& fault : a11y::FitFaults(window) + ScoreFaults(window))
                faults << window.objectName() + " / " + fault;
        });
        const QStringList expected = {"frmSystem",  "frmGenerate",      "frmDetails", "dlgWhyNot",
                                      "frmModify",  "dlgRollingMethod", "dlgRollFor", "frmAdvRoll",
                                      "dlgColours", "frmExportFolder",  "AboutBox",   "HelpViewer"};
        QCOMPARE(seen, expected);
        QCOMPARE(LabelText(app.Window(), "lblStat_2").left(13), QString("Constitution:"));
        a11y::ExpectNone(faults);
    }
};

}  // namespace
}  // namespace qel::tolvenar::test

QTEST_MAIN(qel::tolvenar::test::LargeTextTest)
#include "large_text_gui_test.moc"
