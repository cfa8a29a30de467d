// The main window's menu commands that open a dialog: each builds the dialog's working state, lets
// the window run it, and carries out what follows its closing.
#include "generator/colours_state.h"
#include "generator/modify_state.h"
#include "generator/rolling_method_state.h"
#include "generator/session.h"

namespace qel::generator {

void GeneratorSession::Modify() {
    RememberShownCharacter();
    const Character before = currentCharacter_;
    ModifyState modify(*this);
    host_.RunModify(modify);
    // Kept or cancelled, the lists are rebuilt and the scores shown again.
    FindRaces();
    FindClasses();
    DisplayScores();
    // Cancel puts the character back as it was; anything else is a new character.
    const Character& after = currentCharacter_;
    if (after.RolledScores != before.RolledScores || after.RaceIndex != before.RaceIndex ||
        after.ClassIndex != before.ClassIndex)
        RecordRolledCharacter();
}

void GeneratorSession::ChooseRollingMethod() {
    RollingMethodState choice(*this);
    host_.RunRollingMethod(choice);
    if (!choice.OpensRollFor())
        return;
    RollForState rollFor(*this);
    host_.RunRollFor(rollFor);
}

void GeneratorSession::ChooseColours() {
    ColoursState colours(*this);
    host_.RunColours(colours);
}

}  // namespace qel::generator
