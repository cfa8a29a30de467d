// The main window's lists and score texts: the steps that rebuild what depends on the character,
// and the drawn figures of the classes.
#include "generator/session.h"

#include "generator/dice.h"
#include "generator/eligibility.h"
#include "rules/builtin_rules.h"
#include "rules/letter_case.h"
#include "rules/number_text.h"

namespace qel::generator {

GeneratorSession::GeneratorSession(RandomSource& random, Clock& clock, GeneratorHost& host)
    : builtInRules_(BuildBuiltInRules()),
      defaultColours_(kDefaultColours),
      random_(random),
      clock_(clock),
      host_(host) {
    currentCharacter_.RaceIndex = 0;
    currentCharacter_.ClassIndex = 0;
}

sheet::ClassFigures GeneratorSession::FiguresOf(int cls) const {
    if (cls < 0 || static_cast<std::size_t>(cls) >= figures_.size())
        return {};
    return figures_[static_cast<std::size_t>(cls)];
}

void GeneratorSession::ApplyColours(const DisplaySettings& colours) {
    colours_ = colours;
    host_.ColoursChanged();
}

bool GeneratorSession::RaceQualifies(int race) const {
    return generator::RaceQualifies(activeRules_, currentCharacter_, race);
}
bool GeneratorSession::AnyRacePossible() const {
    return generator::AnyRacePossible(activeRules_, currentCharacter_);
}
bool GeneratorSession::ClassAllowed(int cls) const {
    return generator::ClassAllowed(activeRules_, currentCharacter_, cls);
}
bool GeneratorSession::ApplyRaceAdjustments() {
    return generator::ApplyRaceAdjustments(activeRules_, currentCharacter_);
}

int GeneratorSession::RollDice(std::uint8_t count, std::int16_t sides) {
    return generator::RollDice(random_, count, sides);
}

void GeneratorSession::ReseedFromClock() {
    random_.Seed(clock_.SecondsSinceMidnight());
}

void GeneratorSession::SelectRace(int position) {
    raceList_.SetSelected(position);
    OnRaceClicked();
}

// The race list's click reaction; it also runs when code selects an entry, except while the list
// is being refilled.
void GeneratorSession::OnRaceClicked() {
    if (fillingRaces_)
        return;
    std::optional<std::int32_t> race = raceList_.SelectedValue();
    if (!race)
        return;
    currentCharacter_.RaceIndex = static_cast<std::int16_t>(*race);
    ApplyRaceAdjustments();
    DisplayScores();
    FindClasses();
}

// A class listed without drawing (an opened character's other classes) gets its figures when the
// player picks it; every class listed by a rebuild has them already.
void GeneratorSession::SelectClass(int position) {
    PickClass(position);
    if (std::optional<std::int32_t> cls = classList_.SelectedValue(); cls && FiguresOf(*cls).StrengthPercentile == 0)
        DrawClassFigures(*cls);
}

void GeneratorSession::PickClass(int position) {
    classList_.SetSelected(position);
    if (std::optional<std::int32_t> cls = classList_.SelectedValue())
        currentCharacter_.ClassIndex = static_cast<std::int16_t>(*cls);
}

void GeneratorSession::FindRaces() {
    fillingRaces_ = true;
    raceList_.Clear();
    for (int r = 0; r < activeRules_.RaceCount(); ++r) {
        if (!RaceQualifies(r))
            continue;
        int position = raceList_.Append(Capitalise(At(activeRules_.Races, r).Name), r);
        if (r == currentCharacter_.RaceIndex)
            SelectRace(position);
    }
    // With the previous race gone the list shows no selection, but the first listed race counts.
    if (raceList_.Selected() < 0 && !raceList_.Empty())
        currentCharacter_.RaceIndex = static_cast<std::int16_t>(raceList_.ItemValue(0));
    fillingRaces_ = false;
}

// Gold first, then the percentile: the order of the draws is part of every seeded result.
void GeneratorSession::DrawClassFigures(int cls) {
    const CharacterClass& rules = At(activeRules_.Classes, cls);
    figures_.resize(activeRules_.Classes.size());
    sheet::ClassFigures& drawn = figures_[static_cast<std::size_t>(cls)];
    int gold = RollDice(static_cast<std::uint8_t>(rules.GoldDice[0]), rules.GoldDice[1]) + rules.GoldDice[2];
    drawn.StartingGold = static_cast<std::int16_t>(gold * 10);
    drawn.StrengthPercentile = static_cast<std::uint8_t>(static_cast<int>(random_.NextFraction() * 100) + 1);
}

void GeneratorSession::FindClasses() {
    int previous = currentCharacter_.ClassIndex;
    currentCharacter_.ClassIndex = kNone;
    classList_.Clear();
    int race = currentCharacter_.RaceIndex;
    if (race < 0 || race >= activeRules_.RaceCount())
        return;
    classSentence_ = "Should this character be " + LowerCase(At(activeRules_.Races, race).Name) +
                     ", the following classes are availible:";
    for (int c = 0; c < activeRules_.ClassCount(); ++c) {
        if (!ClassAllowed(c))
            continue;
        int position = classList_.Append(Capitalise(At(activeRules_.Classes, c).Name), c);
        if (c == previous)
            PickClass(position);
        if (!keepFigures_)
            DrawClassFigures(c);
    }
}

void GeneratorSession::DisplayScores() {
    for (int i = 0; i < kAbilityCount; ++i)
        At(scoreLabels_, i) =
            At(activeRules_.Names.AbilityNames, i) + ": " + FormatSignPadded(At(currentCharacter_.AdjustedScores, i));
}

void GeneratorSession::Rejudge() {
    FindRaces();
    ApplyRaceAdjustments();
    FindClasses();
    DisplayScores();
}

}  // namespace qel::generator
