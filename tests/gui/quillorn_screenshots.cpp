// Takes a picture of every Quillorn window, filled with the standard races and classes, into the
// folder named by the first argument. Run by tools/screenshots-quillorn under a virtual display.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "editor/ui/help_topics.h"
#include "editor/ui/main_window.h"
#include "gui_test_support.h"
#include "rules/builtin_rules.h"
#include "scripted_dialog_service.h"
#include "ui/help_viewer.h"

using namespace qel::gui_test;

namespace {

// The standard rules in the editor's shape.
qel::EditorRules StandardRulesForEditor() {
    // The built-in rules come as a GameSystem and are copied field by field into the EditorRules
    // shape, which a Quillorn file can be written from.
    qel::GameSystem standard = qel::BuildBuiltInRules();
    qel::EditorRules rules;
    rules.SystemName = "Standard rules";
    rules.Names = standard.Names;
    rules.Tables = standard.Tables;
    for (const qel::Race& race : standard.Races) {
        // The race is copied with an empty class list, which the loop below fills.
        qel::EditorRace copy{race.Name, race.MinScores, race.MaxScores, race.ThiefAdj, {}, race.AbilityAdj};
        // Each allowed class becomes its index in the list. For example, a race allowing the first
        // and third of three classes gets Classes {0, 2}.
        for (int c = 0; c < standard.ClassCount(); ++c)
            if (race.AllowedClasses[c])
                copy.Classes.push_back(static_cast<std::int16_t>(c));
        rules.Races.push_back(copy);
    }
    for (const qel::CharacterClass& cls : standard.Classes) {
        qel::EditorClass copy;
        copy.Name = cls.Name;
        copy.MinScores = cls.MinScores;
        // The bool is stored as 0 or 1.
        copy.ExceptionalStrength = cls.ExceptionalStrength ? 1 : 0;
        copy.ThiefSkills = cls.ThiefSkills;
        // Thief bases and, below, saving throws and proficiencies are narrowed to the editor's
        // byte-sized fields by static_cast.
        for (int k = 0; k < qel::kThiefSkillCount; ++k)
            copy.ThiefBase[k] = static_cast<std::uint8_t>(cls.ThiefBase[k]);
        copy.ExtraThiefPoints = cls.ExtraThiefPoints;
        copy.GoldDice = cls.GoldDice;
        for (int k = 0; k < qel::kSavingThrowCount; ++k)
            copy.SavingThrows[k] = static_cast<std::uint8_t>(cls.SavingThrows[k]);
        copy.WeaponProficiencies = static_cast<std::uint8_t>(cls.WeaponProficiencies);
        copy.NonweaponProficiencies = static_cast<std::uint8_t>(cls.NonweaponProficiencies);
        rules.Classes.push_back(copy);
    }
    return rules;
}

// Camera shows a window, waits, and saves its picture as a PNG named after it in the output
// folder.
class Camera {
  public:
    explicit Camera(QString folder) : folder_(std::move(folder)) {}

    void Take(QWidget& window, const QString& name) {
        window.show();
        QTest::qWait(400);  // let folder lists and fonts settle
        QString path = folder_ + "/" + name + ".png";
        // A failed save only logs a warning, so the remaining pictures are still taken.
        if (!window.grab().save(path))
            qWarning("cannot save %s", qPrintable(path));
    }

  private:
    QString folder_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // With no argument, the pictures go to a folder named "screenshots" under the working
    // directory.
    QString out = QApplication::arguments().value(1, "screenshots");
    QDir().mkpath(out);
    Camera camera(out);
    // The temporary folder holds Standard.Qel and is deleted when main returns.
    QTemporaryDir folder;
    WriteRules(folder.filePath("Standard.Qel"), StandardRulesForEditor());

    Quillorn quillorn(folder.path());
    qel::ui::ScriptedDialogService& dialogs = quillorn.dialogs;
    qel::quillorn::MainWindow& window = quillorn.window;
    window.OpenCommandLine(folder.filePath("Standard.Qel").toStdString());
    Select(window, "lstRaces", 2);
    camera.Take(window, "frmQuillorn");

    // Each queued script runs while its modal window is open. The race script queues the picker's
    // script before clicking cmdRaceAddClass, so the picker opened from inside the race window
    // finds it ready.
    dialogs.QueueDialog([&](QDialog& race) {
        camera.Take(race, "frmRace");
        dialogs.QueueDialog([&](QDialog& picker) { camera.Take(picker, "frmClassList"); });
        Click(race, "cmdRaceAddClass");
    });
    Click(window, "cmdModifyRace");
    Select(window, "lstClasses", 2);
    dialogs.QueueDialog([&](QDialog& cls) { camera.Take(cls, "frmClass"); });
    Click(window, "cmdModifyClass");
    dialogs.QueueDialog([&](QDialog& modifiers) {
        // Both combo boxes are set to index 7 before the picture is taken.
        Choose(modifiers, "cmbDexMod", 7);
        Choose(modifiers, "cmbIntMod", 7);
        camera.Take(modifiers, "frmModifiers");
    });
    Click(window, "cmdModifiers");
    dialogs.QueueDialog([&](QDialog& terminology) { camera.Take(terminology, "frmTerminology"); });
    Click(window, "cmdTerminology");
    dialogs.QueueDialog([&](QDialog& files) {
        // The load window gets an extra wait before its picture.
        QTest::qWait(300);
        camera.Take(files, "frmFiles-load");
    });
    Click(window, "cmdLoadSystem");
    dialogs.QueueDialog([&](QDialog& files) {
        Type(files, "txtFileName", "My rules");
        camera.Take(files, "frmFiles-save");
    });
    Click(window, "cmdSaveAs");

    // The help viewer is built and shown on its own, apart from the main window.
    qel::ui::HelpViewer help(qel::quillorn::QuillornHelpBook());
    help.ShowTopic(qel::quillorn::kHelpContents);
    camera.Take(help, "help");
    // main returns without entering the event loop, so the program ends once the last picture is
    // saved.
    return 0;
}
