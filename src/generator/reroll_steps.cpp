#include "generator/reroll_steps.h"

#include "generator/messages.h"
#include "generator/session.h"

namespace qel::gen {
namespace {

constexpr std::int64_t kSearchSeconds = 10;

Message TimeoutMessage() {
    return MakeMessage(
        "Tolvenar gave itself 10 seconds to roll your desired character. 10 seconds has passed without this "
        "happening, and so no more attempts will be made. Feel free to try again.",
        "Timeout", MessageButtons::Ok, true);
}

}  // namespace

void RerollSteps::Start() {
    finished_ = false;
    succeeded_ = true;
    if (session_.RollingMethod != kRollForOutcome) {
        session_.Reroll();
        finished_ = true;
        return;
    }
    saved_ = session_.CurrentCharacter;
    start_ = session_.Time().NowSeconds();
}

void RerollSteps::Continue(int attempts) {
    for (int n = 0; n < attempts && !finished_; ++n) {
        if (TryOnce())
            Found();
    }
}

// One pass of the search loop: the time check, one Method I roll, the test of race and class.
bool RerollSteps::TryOnce() {
    if (session_.Time().NowSeconds() - start_ > kSearchSeconds) {
        GiveUp();
        return false;
    }
    Character& character = session_.CurrentCharacter;
    for (std::uint8_t& score : character.RolledScores)
        score = static_cast<std::uint8_t>(session_.RollDice(3, 6));
    if (!session_.RaceQualifies(session_.RollForRace))
        return false;
    character.RaceIndex = static_cast<std::int16_t>(session_.RollForRace);
    session_.ApplyRaceAdjustments();
    return session_.RollForClass < 0 || session_.ClassAllowed(session_.RollForClass);
}

void RerollSteps::GiveUp() {
    session_.CurrentCharacter = *saved_;
    session_.Rejudge();
    succeeded_ = false;
    Finish();
    session_.Host().ShowMessage(TimeoutMessage());
}

void RerollSteps::Found() {
    session_.FindRaces();
    for (int position = 0; position < session_.RaceList.Count(); ++position)
        if (session_.RaceList.ItemValue(position) == session_.RollForRace)
            session_.SelectRace(position);
    session_.ApplyRaceAdjustments();
    session_.FindClasses();
    session_.DisplayScores();
    Finish();
}

void RerollSteps::Abandon() {
    if (finished_)
        return;
    session_.CurrentCharacter = *saved_;
    session_.Rejudge();
    succeeded_ = false;
    Finish();
}

// Even a search that gave up falls back to Method I when the revert option is on.
void RerollSteps::Finish() {
    finished_ = true;
    saved_.reset();
    if (session_.Options.RevertRoll)
        session_.RollingMethod = kMethodI;
}

}  // namespace qel::gen
