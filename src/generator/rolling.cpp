// The Method I roll, the roll for a chosen race and class, and the Reroll command.
#include "generator/advanced_roll.h"
#include "generator/messages.h"
#include "generator/session.h"

namespace qel::gen {
namespace {

constexpr std::int64_t kSearchSeconds = 10;

const Message kTimeoutMessage = MakeMessage(
    "Tolvenar gave itself 10 seconds to roll your desired character. 10 seconds has passed without this "
    "happening, and so no more attempts will be made. Feel free to try again.",
    "Timeout", MessageButtons::Ok, true);

}  // namespace

void GeneratorSession::RollMethod1() {
    int previous = CurrentCharacter.RaceIndex;
    // Ends because the rules in force always let some race accept some roll (refused otherwise).
    do {
        for (std::uint8_t& score : CurrentCharacter.RolledScores)
            score = static_cast<std::uint8_t>(RollDice(3, 6));
    } while (!AnyRacePossible());
    FindRaces();
    if (RaceQualifies(previous)) {
        for (int position = 0; position < RaceList.Count(); ++position)
            if (RaceList.ItemValue(position) == previous)
                SelectRace(position);
    } else {
        SelectRace(0);
    }
    ApplyRaceAdjustments();
    FindClasses();
    DisplayScores();
}

bool GeneratorSession::RollMethod7() {
    const Character saved = CurrentCharacter;
    const std::int64_t start = clock_.NowSeconds();
    for (;;) {
        if (clock_.NowSeconds() - start > kSearchSeconds) {
            CurrentCharacter = saved;
            Rejudge();
            host_.ShowMessage(kTimeoutMessage);
            return false;
        }
        for (std::uint8_t& score : CurrentCharacter.RolledScores)
            score = static_cast<std::uint8_t>(RollDice(3, 6));
        if (RaceQualifies(RollForRace)) {
            CurrentCharacter.RaceIndex = static_cast<std::int16_t>(RollForRace);
            ApplyRaceAdjustments();
            if (RollForClass < 0 || ClassAllowed(RollForClass))
                break;
        }
    }
    FindRaces();
    for (int position = 0; position < RaceList.Count(); ++position)
        if (RaceList.ItemValue(position) == RollForRace)
            SelectRace(position);
    ApplyRaceAdjustments();
    FindClasses();
    DisplayScores();
    return true;
}

void GeneratorSession::Reroll() {
    if (RollingMethod == kMethodI) {
        RollMethod1();
    } else if (RollingMethod >= kMethodII && RollingMethod <= kMethodVI) {
        AdvancedRoll roll(*this);
        host_.RunAdvancedRoll(roll);
    } else if (RollingMethod == kRollForOutcome) {
        RollMethod7();
    }
    // Even a cancelled advanced roll falls back to Method I.
    if (Options.RevertRoll)
        RollingMethod = kMethodI;
}

}  // namespace qel::gen
