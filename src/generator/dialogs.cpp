// The main window's menu commands that open a dialog: each builds the dialog's working state, lets
// the window run it, and carries out what follows its closing.
#include "generator/colours.h"
#include "generator/method_choice.h"
#include "generator/modify.h"
#include "generator/session.h"

namespace qel::gen {

void GeneratorSession::Modify() {
    ModifyCharacter modify(*this);
    host_.RunModify(modify);
    // Kept or cancelled, the lists are rebuilt and the scores shown again.
    FindRaces();
    FindClasses();
    DisplayScores();
}

void GeneratorSession::ChooseRollingMethod() {
    RollingMethodChoice choice(*this);
    host_.RunRollingMethod(choice);
    if (!choice.OpensRollFor())
        return;
    RollForChoice rollFor(*this);
    host_.RunRollFor(rollFor);
}

void GeneratorSession::ChooseColours() {
    ColoursChoice colours(*this);
    host_.RunColours(colours);
}

}  // namespace qel::gen
