// The Method I roll, the roll for a chosen race and class, the advanced rolls and the Reroll command,
// and the scores the player or the command line hands over.
#include "generator/advanced_roll_state.h"
#include "generator/eligibility.h"
#include "generator/messages.h"
#include "generator/roll_for_draw.h"
#include "generator/session.h"
#include "rules/odds.h"

namespace qel::generator {
namespace {

// The pair as the roll-for dialog lists it; a choice made under other rules may name a race or
// class that the rules in force no longer have.
std::string PairText(const GameSystem& rules, int race, int cls) {
    std::string text = race >= 0 && race < rules.RaceCount()
                           ? "the race \"" + rules.Races[static_cast<std::size_t>(race)].Name + "\""
                           : std::string("a race that the rules in force do not have");
    if (cls < 0)
        return text + " and any class";
    return text + (cls < rules.ClassCount()
                       ? " and the class \"" + rules.Classes[static_cast<std::size_t>(cls)].Name + "\""
                       : std::string(" and a class that the rules in force do not have"));
}

Message NeverRolledMessage(const GameSystem& rules, int race, int cls) {
    return MakeMessage("No character can be rolled with " + PairText(rules, race, cls) +
                           " under the rules in force. To choose another race and class, open \"Rolling "
                           "method...\" on the Character menu, mark \"Roll for outcome\" and press OK.",
                       "Roll for specific outcome", MessageButtons::Ok, true);
}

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
    rolledBy_ = kMethodI;
    RecordRolledCharacter();
}

// The chosen race and class are reached in one draw (see roll_for_draw.h). A pair that no roll can
// give (the rules changed since the choice) leaves the character and the lists as they were.
bool GeneratorSession::RollMethod7() {
    RememberShownCharacter();
    const int cls = rollForClass_ < 0 ? kAnyClass : rollForClass_;
    const std::optional<Scores> scores = DrawRollForScores(activeRules_, rollForRace_, cls, random_);
    if (!scores) {
        host_.ShowMessage(NeverRolledMessage(activeRules_, rollForRace_, rollForClass_));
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
    rolledBy_ = kRollForOutcome;
    RecordRolledCharacter();
}

void GeneratorSession::ChooseRollForTarget(int race, int cls) {
    rollingMethod_ = kRollForOutcome;
    rollForRace_ = race;
    rollForClass_ = cls;
}

void GeneratorSession::RevertRollingMethodIfAsked() {
    if (options_.RevertRoll)
        rollingMethod_ = kMethodI;
}

// The dice of the advanced roll are drawn on opening, after a reseed from the clock.
void GeneratorSession::RunAdvancedRoll() {
    ReseedFromClock();
    AdvancedRollState roll(activeRules_, rollingMethod_, random_, host_);
    host_.RunAdvancedRoll(roll);
    if (roll.Accepted())
        KeepAdvancedRoll(roll.Totals());
}

void GeneratorSession::Reroll() {
    RememberShownCharacter();
    if (rollingMethod_ == kMethodI)
        RollMethod1();
    else if (rollingMethod_ >= kMethodII && rollingMethod_ <= kMethodVI)
        RunAdvancedRoll();
    else if (rollingMethod_ == kRollForOutcome)
        RollMethod7();
    // Even a cancelled advanced roll falls back to Method I.
    RevertRollingMethodIfAsked();
}

void GeneratorSession::UseRolledScores(const Scores& scores) {
    currentCharacter_.RolledScores = scores;
    if (activeRules_.RaceCount() > 0)
        Rejudge();
}

bool GeneratorSession::KeepAdvancedRoll(const Scores& totals) {
    Character probe = currentCharacter_;
    probe.RolledScores = totals;
    if (!generator::AnyRacePossible(activeRules_, probe))
        return false;
    RememberShownCharacter();
    UseRolledScores(totals);
    rolledBy_ = rollingMethod_ >= kMethodII && rollingMethod_ <= kMethodVI ? rollingMethod_ : kMethodI;
    RecordRolledCharacter();
    return true;
}

}  // namespace qel::generator
