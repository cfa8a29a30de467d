#include "generator/reroll_steps.h"

#include "generator/messages.h"
#include "generator/session.h"

namespace qel::generator {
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
    session_.RememberShownCharacter();
    if (session_.RollingMethod() != kRollForOutcome) {
        session_.Reroll();
        finished_ = true;
        return;
    }
    saved_ = session_.CurrentCharacter();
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
    return session_.TryRollForOutcome();
}

void RerollSteps::GiveUp() {
    session_.RestoreCharacter(*saved_);
    session_.Rejudge();
    succeeded_ = false;
    Finish();
    session_.Host().ShowMessage(TimeoutMessage());
}

void RerollSteps::Found() {
    session_.SettleOnRollForRace();
    Finish();
}

void RerollSteps::Abandon() {
    if (finished_)
        return;
    session_.RestoreCharacter(*saved_);
    session_.Rejudge();
    succeeded_ = false;
    Finish();
}

// Even a search that gave up falls back to Method I when the revert option is on.
void RerollSteps::Finish() {
    finished_ = true;
    saved_.reset();
    session_.RevertRollingMethodIfAsked();
}

}  // namespace qel::generator
