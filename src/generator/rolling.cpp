// The Method I roll, the roll for a chosen race and class, and the Reroll command.
#include "generator/advanced_roll_state.h"
#include "generator/messages.h"
#include "generator/roll_for_draw.h"
#include "generator/session.h"
#include "rules/odds.h"

namespace qel::generator {
namespace {

const Message kNeverRolledMessage =
    MakeMessage("No character can be rolled with this race and class under the rules in force.",
                "Roll for specific outcome", MessageButtons::Ok, true);

}  // namespace

void GeneratorSession::RollMethod1() {
    RememberShownCharacter();
    int previous = currentCharacter_.RaceIndex;
    // Ends because the rules in force always let some race accept some roll (refused otherwise).
    do {
        for (std::uint8_t& score : currentCharacter_.RolledScores)
            score = static_cast<std::uint8_t>(RollDice(3, 6));
    } while (!AnyRacePossible());
    FindRaces();
    if (RaceQualifies(previous)) {
        for (int position = 0; position < raceList_.Count(); ++position)
            if (raceList_.ItemValue(position) == previous)
                SelectRace(position);
    } else {
        SelectRace(0);
    }
    ApplyRaceAdjustments();
    FindClasses();
    DisplayScores();
    RecordRolledCharacter();
}

// The chosen race and class are reached in one draw (see roll_for_draw.h). A pair that no roll can
// give (the rules changed since the choice) leaves the character and the lists as they were.
bool GeneratorSession::RollMethod7() {
    RememberShownCharacter();
    const int cls = rollForClass_ < 0 ? kAnyClass : rollForClass_;
    const std::optional<Scores> scores = DrawRollForScores(activeRules_, rollForRace_, cls, random_);
    if (!scores) {
        host_.ShowMessage(kNeverRolledMessage);
        return false;
    }
    currentCharacter_.RolledScores = *scores;
    currentCharacter_.RaceIndex = static_cast<std::int16_t>(rollForRace_);
    SettleOnRollForRace();
    return true;
}

void GeneratorSession::SettleOnRollForRace() {
    FindRaces();
    for (int position = 0; position < raceList_.Count(); ++position)
        if (raceList_.ItemValue(position) == rollForRace_)
            SelectRace(position);
    ApplyRaceAdjustments();
    FindClasses();
    DisplayScores();
    RecordRolledCharacter();
}

void GeneratorSession::RevertRollingMethodIfAsked() {
    if (options_.RevertRoll)
        rollingMethod_ = kMethodI;
}

void GeneratorSession::Reroll() {
    RememberShownCharacter();
    if (rollingMethod_ == kMethodI) {
        RollMethod1();
    } else if (rollingMethod_ >= kMethodII && rollingMethod_ <= kMethodVI) {
        AdvancedRollState roll(*this);
        host_.RunAdvancedRoll(roll);
        if (roll.Accepted())
            RecordRolledCharacter();
    } else if (rollingMethod_ == kRollForOutcome) {
        RollMethod7();
    }
    // Even a cancelled advanced roll falls back to Method I.
    RevertRollingMethodIfAsked();
}

}  // namespace qel::generator
