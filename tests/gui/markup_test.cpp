// Rules files come from other people: every name in them is shown as the text it is. Markup is
// neither drawn nor followed, so a name cannot make Quillorn load an image, open a named pipe
// and wait on it for ever, or allocate gigabytes for a picture.
#include <sys/stat.h>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <fstream>

#include "editor/ui/main_window.h"
#include "gui_test_support.h"
#include "scripted_dialog_service.h"

using namespace qel::gui_test;
using qel::ui::ScriptedDialogService;

namespace {

// Resident memory of this process, in MiB.
long ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024) / 1024;
}

// Rules in which the name of the rules and every ability, saving throw, thief skill, race and
// class is the given text.
qel::EditorRules EveryNameIs(const std::string& text) {
    qel::EditorRules rules = qel::editor::StartEditor().Rules;
    rules.SystemName = text;
    rules.Names.AbilityNames.fill(text);
    rules.Names.SavingThrowNames.fill(text);
    rules.Names.ThiefSkillNames.fill(text);
    rules.Classes = {MakeClass(text), MakeClass(text)};
    rules.Races = {MakeRace(text, {0, 1})};
    return rules;
}

// How many of the window's labels show the text; fails when any label would read markup.
int LabelsShowing(const QWidget& window, const QString& text) {
    int showing = 0;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->textFormat() != Qt::PlainText && Qt::mightBeRichText(label->text()))
            throw std::runtime_error("a label reads markup: " + label->objectName().toStdString());
        showing += label->text() == text ? 1 : 0;
    }
    return showing;
}

int CheckBoxesShowing(const QWidget& window, const QString& text) {
    int showing = 0;
    for (const QCheckBox* box : window.findChildren<QCheckBox*>())
        showing += box->text() == QString(text).replace("&", "&&") ? 1 : 0;
    return showing;
}

int BoxesShowing(const QWidget& window, const QString& text) {
    int showing = 0;
    for (const QLineEdit* box : window.findChildren<QLineEdit*>())
        showing += box->text() == text ? 1 : 0;
    return showing;
}

// Lays the window out and paints it, as showing it on screen does.
void Paint(QWidget& window) {
    ShowOnScreen(&window);
    (void)window.grab();
}

}  // namespace

class MarkupTest : public QObject {
    Q_OBJECT

  private slots:
    void everyWindowShowsNamesAsText_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("bold") << "<b>x</b>";
        QTest::newRow("huge image") << "<img width=60000 height=60000 src=\"x.png\">";
        QTest::newRow("named pipe") << "<img src=\"PIPE\">";
        QTest::newRow("ampersand") << "Fish & Chips";
    }

    void everyWindowShowsNamesAsText() {
        QFETCH(QString, name);
        QTemporaryDir folder;
        QString pipe = folder.filePath("a-named-pipe");
        QCOMPARE(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
        name.replace("PIPE", pipe);
        WriteRules(folder.filePath("markup.Qel"), EveryNameIs(name.toStdString()));
        long before = ResidentMiB();

        Quillorn app(folder.path());
        app.window.OpenCommandLine(folder.filePath("markup.Qel").toStdString());
        Paint(app.window);
        QCOMPARE(Text(app.window, "txtSystemName"), name);
        QCOMPARE(Items(app.window, "lstClasses"), QStringList({name, name}));
        QCOMPARE(Items(app.window, "lstRaces"), QStringList{name});
        QCOMPARE(LabelsShowing(app.window, name), 0);

        int raceLabels = 0, classLabels = 0, classChecks = 0, modifierLabels = 0, names = 0;
        QStringList raceClasses, pickerClasses, abilityItems;
        app.dialogs.QueueDialog([&](QDialog& race) {
            Paint(race);
            raceLabels = LabelsShowing(race, name);
            raceClasses = Items(race, "lstRaceClasses");
            app.dialogs.QueueDialog([&](QDialog& picker) {
                Paint(picker);
                pickerClasses = Items(picker, "lstClasses");
            });
            Click(race, "cmdRaceAddClass");
        });
        Select(app.window, "lstRaces", 0);
        Click(app.window, "cmdModifyRace");
        app.dialogs.QueueDialog([&](QDialog& cls) {
            Paint(cls);
            classLabels = LabelsShowing(cls, name);
            classChecks = CheckBoxesShowing(cls, name);
        });
        Select(app.window, "lstClasses", 1);
        Click(app.window, "cmdModifyClass");
        app.dialogs.QueueDialog([&](QDialog& modifiers) {
            Paint(modifiers);
            modifierLabels = LabelsShowing(modifiers, name);
            abilityItems << Find<QComboBox>(modifiers, "cmbWhichDex")->itemText(0);
        });
        Click(app.window, "cmdModifiers");
        app.dialogs.QueueDialog([&](QDialog& terminology) {
            Paint(terminology);
            names = BoxesShowing(terminology, name);
        });
        Click(app.window, "cmdTerminology");

        QCOMPARE(raceLabels, 6 + 8);  // abilities and thief skills
        QCOMPARE(raceClasses, QStringList({name, name}));
        QCOMPARE(pickerClasses, QStringList({name, name}));
        QCOMPARE(classLabels, 6 + 5);  // abilities and saving throws
        QCOMPARE(classChecks, 8);
        QCOMPARE(modifierLabels, 8);
        QCOMPARE(abilityItems, QStringList{name});
        QCOMPARE(names, 8 + 6 + 5);
        QVERIFY2(ResidentMiB() - before < 64, qPrintable(QString("grew by %1 MiB").arg(ResidentMiB() - before)));
    }

    void theTitleShowsTheFileNameAsItIs() {
        Quillorn app;
        app.Open("<i>x[*]&y.Qel", EveryNameIs("Plain"));
        ShowOnScreen(&app.window);
        QCOMPARE(app.window.windowHandle()->title(), QString("<i>x[*]&y.Qel - Qel Quillorn v2"));
        Type(app.window, "txtSystemName", "Changed");
        QCOMPARE(app.window.windowHandle()->title(), QString("<i>x[*]&y.Qel* - Qel Quillorn v2"));
    }
};

QTEST_MAIN(MarkupTest)
#include "markup_test.moc"
