// The Method I roll, the roll for a chosen race and class, and the Reroll command.
#include "generator/advanced_roll_state.h"
#include "generator/messages.h"
#include "generator/session.h"

namespace qel::generator {
namespace {

constexpr std::int64_t kSearchSeconds = 10;

const Message kTimeoutMessage = MakeMessage(
    "Tolvenar gave itself 10 seconds to roll your desired character. 10 seconds has passed without this "
    "happening, and so no more attempts will be made. Feel free to try again.",
    "Timeout", MessageButtons::Ok, true);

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

bool GeneratorSession::RollMethod7() {
    RememberShownCharacter();
    const Character saved = currentCharacter_;
    const std::int64_t start = clock_.NowSeconds();
    for (;;) {
        if (clock_.NowSeconds() - start > kSearchSeconds) {
            currentCharacter_ = saved;
            Rejudge();
            host_.ShowMessage(kTimeoutMessage);
            return false;
        }
        if (TryRollForOutcome())
            break;
    }
    SettleOnRollForRace();
    return true;
}

bool GeneratorSession::TryRollForOutcome() {
    for (std::uint8_t& score : currentCharacter_.RolledScores)
        score = static_cast<std::uint8_t>(RollDice(3, 6));
    if (!RaceQualifies(rollForRace_))
        return false;
    currentCharacter_.RaceIndex = static_cast<std::int16_t>(rollForRace_);
    ApplyRaceAdjustments();
    return rollForClass_ < 0 || ClassAllowed(rollForClass_);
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
