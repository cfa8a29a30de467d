/*
 * Scripts the building of a small rules set through Quillorn's windows and states the rules that
 * building must yield. Each dialog gets a filler function that types into named boxes, ticks boxes
 * and presses Accept. BuildHomebrewInWindows queues each filler on the dialog service just before
 * the click that opens its dialog. The race handler queues the class picker's handlers itself,
 * from inside the race dialog. ExpectedHomebrew sets the same fields directly on a fresh editor
 * state, so a test can compare what the windows saved with what was meant.
 */
#include "homebrew.h"

#include <QComboBox>
#include <QDialog>

#include "editor/editor_state.h"
#include "gui_test_support.h"

namespace qel::gui_test {
namespace {

// The suffixes pick the first ability, the first thief skill and the fifth saving throw; the
// leading blank of the saving throw name is kept as typed.
void EditTerminology(QDialog& dialog) {
    Type(dialog, "txtAbilityName_0", "Might");
    Type(dialog, "txtThiefName_0", "Filch");
    Type(dialog, "txtSavingThrowName_4", " vs sorcery");
    Click(dialog, "cmdAccept");
}

void EditModifiers(QDialog& dialog) {
    Choose(dialog, "cmbDexMod", 10);  // score 12
    // This box is column 0 of the row for the chosen score, giving DexMod(12, 0) = 7 in
    // ExpectedHomebrew; the languages box does the same for IntMod(2).
    Type(dialog, "txtDexMod_0", "7");
    Choose(dialog, "cmbIntMod", 0);  // score 2
    Type(dialog, "txtLanguages", "0");
    Choose(dialog, "cmbWhichInt", 4);
    Click(dialog, "cmdAccept");
}

// The third gold box is left alone, so the gold dice come out as {5, 4, 0}.
void FillFighter(QDialog& dialog) {
    Type(dialog, "txtClassName", "Fighter");
    Click(dialog, "chkExceptionalStrength");
    Type(dialog, "txtClassMin_0", "9");
    Type(dialog, "txtGold_0", "5");
    Type(dialog, "txtGold_1", "4");
    Type(dialog, "txtClassSavingThrow_0", "16");
    Click(dialog, "cmdAccept");
}

// Ticking skills 0 and 3 sets bits 0 and 3 of the class's thief skills, 1 + 8 = 9, which is the
// value ExpectedHomebrew gives.
void FillThief(QDialog& dialog) {
    Type(dialog, "txtClassName", "Thief");
    Click(dialog, "chkThiefBase_0");
    Click(dialog, "chkThiefBase_3");
    Type(dialog, "txtThiefBase_0", "15");
    Type(dialog, "txtExtra", "60");
    Click(dialog, "cmdAccept");
}

// The picker opens from the race dialog; adding row 1 and then row 0 gives the race the class list
// {1, 0}, in the order of the picks.
void PickRow(QDialog& picker, int row) {
    Select(picker, "lstClasses", row);
    Click(picker, "cmdAdd");
}

}  // namespace

QString BuildHomebrewInWindows(quillorn::MainWindow& window, ui::ScriptedDialogService& dialogs,
                               const QString& folder) {
    dialogs.QueueDialog(EditTerminology);
    Click(window, "cmdTerminology");
    dialogs.QueueDialog(EditModifiers);
    Click(window, "cmdModifiers");
    dialogs.QueueDialog(FillFighter);
    Click(window, "cmdAddClass");
    dialogs.QueueDialog(FillThief);
    Click(window, "cmdAddClass");
    // The picker handlers are queued from inside the race handler, each just before the click that
    // opens its picker, because the picker dialogs open only while the race dialog is showing.
    dialogs.QueueDialog([&dialogs](QDialog& race) {
        Type(race, "txtRaceName", "human");
        Type(race, "txtRaceMax_2", "17");
        Type(race, "txtRaceAdj_2", "1");
        // The plus sign is typed as a person might type it; the stored adjustment is plain 5.
        Type(race, "txtThiefAdj_0", "+5");
        dialogs.QueueDialog([](QDialog& picker) { PickRow(picker, 1); });
        Click(race, "cmdRaceAddClass");
        dialogs.QueueDialog([](QDialog& picker) { PickRow(picker, 0); });
        Click(race, "cmdRaceAddClass");
        Click(race, "cmdAccept");
    });
    Click(window, "cmdAddRace");
    Type(window, "txtSystemName", "Homebrew");
    // The returned path is built here, not read from the dialog, so it is right only when the file
    // dialog starts in folder and the saved file takes the .Qel ending.
    dialogs.QueueDialog([](QDialog& files) {
        Type(files, "txtFileName", "homebrew");
        Click(files, "cmdActivate");
    });
    Click(window, "cmdSaveSystem");
    return folder + "/homebrew.Qel";
}

// Starting from the editor's start state means every field the window steps never touch keeps its
// default value, as it does in the saved file.
EditorRules ExpectedHomebrew() {
    EditorRules rules = editor::StartEditor().Rules;
    rules.SystemName = "Homebrew";
    rules.Names.AbilityNames[0] = "Might";
    rules.Names.ThiefSkillNames[0] = "Filch";
    rules.Names.SavingThrowNames[4] = " vs sorcery";
    rules.Tables.DexMod(12, 0) = 7;
    rules.Tables.IntMod(2) = 0;
    rules.WhichInt = 4;
    EditorClass fighter = MakeClass("Fighter");
    fighter.ExceptionalStrength = 1;
    fighter.MinScores[0] = 9;
    fighter.GoldDice = {5, 4, 0};
    fighter.SavingThrows[0] = 16;
    EditorClass thief = MakeClass("Thief");
    thief.ThiefSkills = 9;
    thief.ThiefBase[0] = 15;
    thief.ExtraThiefPoints = 60;
    rules.Classes = {fighter, thief};
    EditorRace human = MakeRace("human", {1, 0});
    human.MaxScores[2] = 17;
    human.AbilityAdj[2] = 1;
    human.ThiefAdj[0] = 5;
    rules.Races = {human};
    return rules;
}

}  // namespace qel::gui_test
