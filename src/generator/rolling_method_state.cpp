#include "generator/rolling_method_state.h"

#include "generator/session.h"
#include "rules/odds.h"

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
RollingMethodState::RollingMethodState(GeneratorSession& session)
    : session_(session),
      marked_(ValidMethod(session.RollingMethod()) ? session.RollingMethod() : -1),
      revert_(session.Options().RevertRoll) {}

void RollingMethodState::ClickOption(int method) {
    if (ValidMethod(method))
        marked_ = method;
}

void RollingMethodState::Ok() {
    if (marked_ >= 0)
        session_.SetRollingMethod(marked_);
    session_.SetRevertRoll(revert_);
    opensRollFor_ = session_.RollingMethod() == kRollForOutcome;
    closed_ = true;
}

RollForState::RollForState(GeneratorSession& session) : session_(session) {
    for (int r = 0; r < session.ActiveRules().RaceCount(); ++r)
        races_.Append(At(session.ActiveRules().Races, r).Name, r);
}

void RollForState::ClickRace(int position) {
    races_.SetSelected(position);
    session_.SetRollForRace(races_.Selected());
    ListClassesForRace();
}

void RollForState::ListClassesForRace() {
    doneEnabled_ = false;
    classes_.Clear();
    if (races_.Selected() < 0)
        return;
    classes_.Append("Any class", kNone);
    const GameSystem& rules = session_.ActiveRules();
    const std::vector<bool>& allowed = At(rules.Races, races_.Selected()).AllowedClasses;
    // Only the race's list counts here; the roll draws scores that meet the class minimums.
    for (int c = 0; c < rules.ClassCount(); ++c)
        if (static_cast<std::size_t>(c) < allowed.size() && At(allowed, c))
            classes_.Append(At(rules.Classes, c).Name, c);
}

void RollForState::ClickClass(int position) {
    classes_.SetSelected(position);
    std::optional<std::int32_t> cls = classes_.SelectedValue();
    if (!cls)
        return;
    session_.SetRollForClass(*cls);
    // A pair that no roll can give is not a target: the odds line under the lists says so.
    doneEnabled_ = !MethodOneOdds(session_.ActiveRules(), races_.Selected(), *cls).Never();
}

void RollForState::Done() {
    if (doneEnabled_)
        closed_ = true;
}

void RollForState::Cancel() {
    session_.SetRollingMethod(kMethodI);
    closed_ = true;
}

}  // namespace qel::generator
