#include "generator/modify_state.h"

#include "generator/messages.h"
#include "generator/session.h"
#include "rules/number_text.h"

namespace qel::generator {
namespace {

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

ModifyState::ModifyState(GeneratorSession& session) : session_(session), saved_(session.CurrentCharacter()) {
    Refresh();
}

std::string ModifyState::AbilityLabel(int ability) const {
    return session_.ActiveRules().Names.AbilityNames.at(static_cast<std::size_t>(ability)) + ": " +
           FormatSignPadded(session_.CurrentCharacter().RolledScores.at(static_cast<std::size_t>(ability)));
}

std::string ModifyState::PointsText() const {
    return "Points left: " + FormatPlain(-netChange_);
}

PointsColour ModifyState::PointsTextColour() const {
    if (netChange_ < 0)
        return PointsColour::ButtonText;
    return netChange_ == 0 ? PointsColour::DarkGreen : PointsColour::Red;
}

void ModifyState::Refresh() {
    if (!session_.AnyRacePossible()) {
        races_.Clear();
        classes_.Clear();
        return;
    }
    FillRaces();
    session_.ApplyRaceAdjustments();
    FillClasses();
}

void ModifyState::FillRaces() {
    races_.Clear();
    const GameSystem& rules = session_.ActiveRules();
    for (int r = 0; r < rules.RaceCount(); ++r) {
        if (!session_.RaceQualifies(r))
            continue;
        int position = races_.Append(At(rules.Races, r).Name, r);
        if (r == session_.CurrentCharacter().RaceIndex)
            ClickRace(position);
    }
    int race = session_.CurrentCharacter().RaceIndex;
    if (race == kNone || !session_.RaceQualifies(race))
        ClickRace(0);
}

// Selecting a race, by the player or by the refill, runs this.
void ModifyState::ClickRace(int position) {
    races_.SetSelected(position);
    if (races_.Selected() >= 0)
        RaceChosen();
}

void ModifyState::RaceChosen() {
    session_.SetRaceIndex(races_.ItemValue(races_.Selected()));
    session_.ApplyRaceAdjustments();
    FillClasses();
}

void ModifyState::FillClasses() {
    classes_.Clear();
    const GameSystem& rules = session_.ActiveRules();
    for (int c = 0; c < rules.ClassCount(); ++c)
        if (session_.ClassAllowed(c))
            classes_.Append(At(rules.Classes, c).Name, c);
}

void ModifyState::ClickClass(int position) {
    classes_.SetSelected(position);
    if (auto cls = classes_.SelectedValue())
        session_.SetClassIndex(*cls);
}

void ModifyState::Decrease(int ability) {
    const std::uint8_t score = session_.CurrentCharacter().RolledScores.at(static_cast<std::size_t>(ability));
    if (closed_ || score <= kLowestScore)
        return;
    session_.SetRolledScore(ability, static_cast<std::uint8_t>(score - 1));
    --netChange_;
    Refresh();
}

void ModifyState::Increase(int ability) {
    const std::uint8_t score = session_.CurrentCharacter().RolledScores.at(static_cast<std::size_t>(ability));
    if (closed_ || score >= kHighestScore)
        return;
    session_.SetRolledScore(ability, static_cast<std::uint8_t>(score + 1));
    ++netChange_;
    Refresh();
}

void ModifyState::Keep() {
    if (closed_)
        return;
    GeneratorHost& host = session_.Host();
    if (!session_.AnyRacePossible()) {
        host.ShowMessage(kNoRacesMessage);
        return;
    }
    if (netChange_ > 0 && host.ShowMessage(kOverTheLimitQuestion) == MessageAnswer::No)
        return;
    if (netChange_ < 0 && host.ShowMessage(kPointsLeftQuestion) == MessageAnswer::No)
        return;
    closed_ = true;
}

void ModifyState::Cancel() {
    session_.RestoreCharacter(saved_);
    closed_ = true;
}

}  // namespace qel::generator
