/*
 * Holds the state behind the Modify dialog: a working copy of the character whose scores step
 * between 3 and 18, with netChange_ counting points added minus points removed. After every step,
 * Refresh rebuilds the race list, reapplies race adjustments and rebuilds the class list, or
 * empties both lists when no race is possible. The host draws labels, text and colours from the
 * getters and calls the click, step, Keep and Cancel methods. Keep asks the player through host
 * messages before closing, and Cancel closes without keeping.
 */
#include "generator/modify_state.h"

#include "generator/eligibility.h"
#include "generator/host.h"
#include "generator/messages.h"
#include "rules/number_text.h"

namespace qel::generator {
namespace {

// Decrease and Increase stop at these bounds.
constexpr int kLowestScore = 3;
constexpr int kHighestScore = 18;

const Message kNoRacesMessage =
    MakeMessage("These ability scores are not valid because they do not allow any races under the current game system.",
                "No races possible", MessageButtons::Ok, true);
const Message kOverTheLimitQuestion = MakeMessage(
    "You have increased the total of your ability scores beyond what was originally rolled. To be fair, you "
    "should lower some of your scores. However, for the sake of versatility, you are allowed to keep your "
    "adjustments as they are, regardless of the original roll. Are you sure that you want to keep your "
    "adjustments?",
    "Over the limit!", MessageButtons::YesNo, true);
const Message kPointsLeftQuestion = MakeMessage(
    "You have some remaining points to distribute amongst your abilities. Are you sure you want to leave without "
    "assigning them?",
    "Points left over", MessageButtons::YesNo, true);

}  // namespace

ModifyState::ModifyState(const GameSystem& rules, const Character& character, GeneratorHost& host)
    : rules_(rules), working_(character), host_(host) {
    // The lists are filled before the host first shows the dialog.
    Refresh();
}

std::string ModifyState::AbilityLabel(int ability) const {
    return rules_.Names.AbilityNames.at(static_cast<std::size_t>(ability)) + ": " +
           FormatSignPadded(working_.RolledScores.at(static_cast<std::size_t>(ability)));
}

std::string ModifyState::PointsText() const {
    // Negated for display: a netChange_ of -2 (two points lowered) shows "Points left: 2", and +1
    // shows "-1".
    return "Points left: " + FormatPlain(-netChange_);
}

PointsColour ModifyState::PointsTextColour() const {
    // Negative means points are still to spend, zero means all are spent, and positive means over
    // the limit.
    if (netChange_ < 0)
        return PointsColour::ButtonText;
    return netChange_ == 0 ? PointsColour::DarkGreen : PointsColour::Red;
}

std::string ModifyState::PointsState() const {
    switch (PointsTextColour()) {
        case PointsColour::ButtonText:
            return "still to spend";
        case PointsColour::DarkGreen:
            return "all spent";
        case PointsColour::Red:
            break;
    }
    return "over the limit";
}

std::string ModifyState::SpokenAbility(int ability) const {
    return rules_.Names.AbilityNames.at(static_cast<std::size_t>(ability)) + " " +
           FormatPlain(working_.RolledScores.at(static_cast<std::size_t>(ability)));
}

std::string ModifyState::SpokenPoints() const {
    return "Points left " + FormatPlain(-netChange_) + ", " + PointsState();
}

std::string ModifyState::StepDescription(int ability, bool raise) const {
    return (raise ? "Raise " : "Lower ") + rules_.Names.AbilityNames.at(static_cast<std::size_t>(ability));
}

void ModifyState::Refresh() {
    if (!AnyRacePossible(rules_, working_)) {
        races_.Clear();
        classes_.Clear();
        return;
    }
    FillRaces();
    ApplyRaceAdjustments(rules_, working_);
    FillClasses();
}

void ModifyState::FillRaces() {
    races_.Clear();
    for (int r = 0; r < rules_.RaceCount(); ++r) {
        if (!RaceQualifies(rules_, working_, r))
            continue;
        int position = races_.Append(At(rules_.Races, r).Name, r);
        // The character's current race, if it still qualifies, is selected again, which also
        // reruns RaceChosen and refills the classes.
        if (r == working_.RaceIndex)
            ClickRace(position);
    }
    int race = working_.RaceIndex;
    // Otherwise the first listed race is clicked; on an empty list the selection stays -1 and
    // RaceChosen does not run.
    if (race == kNone || !RaceQualifies(rules_, working_, race))
        ClickRace(0);
}

// Selecting a race, by the player or by the refill, runs this.
void ModifyState::ClickRace(int position) {
    races_.SetSelected(position);
    if (races_.Selected() >= 0)
        RaceChosen();
}

void ModifyState::RaceChosen() {
    // The item value is the race index, which differs from the list position when some races are
    // left out.
    working_.RaceIndex = static_cast<std::int16_t>(races_.ItemValue(races_.Selected()));
    ApplyRaceAdjustments(rules_, working_);
    // The allowed classes depend on the race, so they are listed again after every race choice.
    FillClasses();
}

void ModifyState::FillClasses() {
    classes_.Clear();
    for (int c = 0; c < rules_.ClassCount(); ++c)
        if (ClassAllowed(rules_, working_, c))
            classes_.Append(At(rules_.Classes, c).Name, c);
}

void ModifyState::ClickClass(int position) {
    classes_.SetSelected(position);
    // Clicking an invalid position clears the selection and leaves ClassIndex as it was.
    if (auto cls = classes_.SelectedValue())
        working_.ClassIndex = static_cast<std::int16_t>(*cls);
}

void ModifyState::Decrease(int ability) {
    const std::uint8_t score = working_.RolledScores.at(static_cast<std::size_t>(ability));
    // A closed dialog, or a score already at 3, changes nothing, and netChange_ stays as it is.
    if (closed_ || score <= kLowestScore)
        return;
    working_.RolledScores.at(static_cast<std::size_t>(ability)) = static_cast<std::uint8_t>(score - 1);
    --netChange_;
    Refresh();
}

void ModifyState::Increase(int ability) {
    const std::uint8_t score = working_.RolledScores.at(static_cast<std::size_t>(ability));
    if (closed_ || score >= kHighestScore)
        return;
    working_.RolledScores.at(static_cast<std::size_t>(ability)) = static_cast<std::uint8_t>(score + 1);
    ++netChange_;
    Refresh();
}

void ModifyState::Keep() {
    if (closed_)
        return;
    if (!AnyRacePossible(rules_, working_)) {
        // Scores that allow no race block closing outright, with no option to confirm.
        host_.ShowMessage(kNoRacesMessage);
        return;
    }
    // For example, with netChange_ at 2 the player is asked; answering No keeps the dialog open.
    if (netChange_ > 0 && host_.ShowMessage(kOverTheLimitQuestion) == MessageAnswer::No)
        return;
    if (netChange_ < 0 && host_.ShowMessage(kPointsLeftQuestion) == MessageAnswer::No)
        return;
    closed_ = true;
    // Keep and Cancel both set closed_, and only kept_ tells them apart.
    kept_ = true;
}

void ModifyState::Cancel() {
    closed_ = true;
}

}  // namespace qel::generator
