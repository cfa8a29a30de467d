#include "generator/roll_for_state.h"

#include "rules/odds.h"

namespace qel::generator {

RollForState::RollForState(const GameSystem& rules, int race, int cls) : rules_(rules), race_(race), class_(cls) {
    for (int r = 0; r < rules.RaceCount(); ++r)
        races_.Append(At(rules.Races, r).Name, r);
}

void RollForState::ClickRace(int position) {
    races_.SetSelected(position);
    race_ = races_.Selected();
    ListClassesForRace();
}

void RollForState::ListClassesForRace() {
    doneEnabled_ = false;
    classes_.Clear();
    if (races_.Selected() < 0)
        return;
    classes_.Append("Any class", kNone);
    const std::vector<bool>& allowed = At(rules_.Races, races_.Selected()).AllowedClasses;
    // Only the race's list counts here; the roll draws scores that meet the class minimums.
    for (int c = 0; c < rules_.ClassCount(); ++c)
        if (static_cast<std::size_t>(c) < allowed.size() && At(allowed, c))
            classes_.Append(At(rules_.Classes, c).Name, c);
}

void RollForState::ClickClass(int position) {
    classes_.SetSelected(position);
    std::optional<std::int32_t> cls = classes_.SelectedValue();
    if (!cls)
        return;
    class_ = *cls;
    // A pair that no roll can give is not a target: the odds line under the lists says so.
    doneEnabled_ = !MethodOneOdds(rules_, races_.Selected(), *cls).Never();
}

void RollForState::Done() {
    if (!doneEnabled_)
        return;
    completed_ = true;
    closed_ = true;
}

void RollForState::Cancel() {
    closed_ = true;
}

}  // namespace qel::generator
