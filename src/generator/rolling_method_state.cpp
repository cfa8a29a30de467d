/*
 * Supplies the caption and description of each rolling method by index, and the dialog state that
 * marks a method, tracks the revert box and reports how it closed. Indices outside 0 to
 * kMethodCount - 1 yield empty text and never become the mark. OpensRollFor combines acceptance
 * with the last marked method, so it can hold only after Ok.
 */
#include "generator/rolling_method_state.h"

#include "generator/session.h"

namespace qel::generator {
namespace {

const char* const kCaptions[kMethodCount] = {"PHB Method I", "PHB Method II", "PHB Method III",  "PHB Method IV",
                                             "PHB Method V", "PHB Method VI", "Roll for outcome"};

const char* const kDescriptions[kMethodCount] = {
    "Roll 3d6 for each ability in order. Most scores will be from 9 to 12, and scores above 15 and below 6 are "
    "rare.",
    "Roll 3d6 twice and choose whichever roll you prefer. Repeat for each ability.",
    "Roll 3d6 6 times, and asssign these to abilities in whatever order you wish.",
    "Roll 3d6 twelve times, choose any six of these rolls, and assign these to your character's abilities in any "
    "order.",
    "Roll 4d6 six times, then drop the lowest die from each roll. Now assign these to your ability scores in any "
    "arrangement.",
    "Each ability starts with a score of 8. d6 is rolled 7 times, and you may add these rolls to your scores "
    "however you want, provided that no score will exceed 18.",
    "The computer keeps on rolling until the chosen combination of class and race is possible",
};

// Guards both table lookups and the mark; -1 and 7 are both rejected.
bool ValidMethod(int method) {
    return method >= 0 && method < kMethodCount;
}

}  // namespace

const char* MethodCaption(int method) {
    return ValidMethod(method) ? kCaptions[method] : "";
}
const char* MethodDescription(int method) {
    return ValidMethod(method) ? kDescriptions[method] : "";
}

// A method outside 0..6 (method 7 from a hand-edited settings file) marks no option.
RollingMethodState::RollingMethodState(int method, bool revert)
    : marked_(ValidMethod(method) ? method : -1), revert_(revert) {}

void RollingMethodState::ClickOption(int method) {
    // A click on an invalid index keeps the previous mark.
    if (ValidMethod(method))
        marked_ = method;
}

void RollingMethodState::Ok() {
    accepted_ = true;
    closed_ = true;
}

bool RollingMethodState::OpensRollFor() const {
    return accepted_ && marked_ == kRollForOutcome;
}

}  // namespace qel::generator
