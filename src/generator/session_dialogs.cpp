// The main window's menu commands that open a dialog: each hands a working copy to the host, which
// runs the dialog over it, and applies what the dialog kept in one step once it has closed.
#include "generator/colours_state.h"
#include "generator/eligibility.h"
#include "generator/modify_state.h"
#include "generator/roll_for_state.h"
#include "generator/rolling_method_state.h"
#include "generator/session.h"

namespace qel::generator {

void GeneratorSession::Modify() {
    RememberShownCharacter();
    ModifyState modify(activeRules_, currentCharacter_, host_);
    host_.RunModify(modify);
    if (modify.Kept() && KeepModifiedCharacter(modify.Working()))
        return;
    // Cancelled: the character stays as it was, but the lists are rebuilt and the scores shown
    // again all the same, drawing the classes' gold and percentiles afresh.
    FindRaces();
    FindClasses();
    DisplayScores();
}

bool GeneratorSession::KeepModifiedCharacter(Character modified) {
    if (!generator::AnyRacePossible(activeRules_, modified))
        return false;
    RememberShownCharacter();
    const Character before = currentCharacter_;
    currentCharacter_ = std::move(modified);
    FindRaces();
    FindClasses();
    DisplayScores();
    // Anything but the character from before is a new character.
    const Character& after = currentCharacter_;
    if (after.RolledScores != before.RolledScores || after.RaceIndex != before.RaceIndex ||
        after.ClassIndex != before.ClassIndex)
        RecordRolledCharacter();
    return true;
}

void GeneratorSession::ChooseRollingMethod() {
    RollingMethodState choice(rollingMethod_, options_.RevertRoll);
    host_.RunRollingMethod(choice);
    if (!choice.Accepted())
        return;
    if (choice.Marked() >= 0)
        rollingMethod_ = choice.Marked();
    options_.RevertRoll = choice.RevertTicked();
    if (rollingMethod_ != kRollForOutcome)
        return;
    RollForState rollFor(activeRules_, rollForRace_, rollForClass_);
    host_.RunRollFor(rollFor);
    // The clicks count even when the dialog is cancelled, which gives up "Roll for outcome".
    rollForRace_ = rollFor.Race();
    rollForClass_ = rollFor.Class();
    if (!rollFor.Completed())
        rollingMethod_ = kMethodI;
}

void GeneratorSession::ChooseColours() {
    ColoursState colours(colours_, defaultColours_, [this](const DisplaySettings& chosen) { ApplyColours(chosen); });
    host_.RunColours(colours);
}

}  // namespace qel::generator
