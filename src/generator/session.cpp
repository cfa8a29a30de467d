// The main window's list and score operations and the installing of rules.
#include "generator/session.h"
#include "rules/letter_case.h"

#include "generator/dice.h"
#include "generator/eligibility.h"
#include "generator/messages.h"
#include "rules/builtin_rules.h"
#include "rules/number_text.h"
#include "rules/rules_refusals.h"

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

void GeneratorSession::SelectClass(int position) {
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

void GeneratorSession::DrawClassFigures(CharacterClass& cls) {
    int gold = RollDice(static_cast<std::uint8_t>(cls.GoldDice[0]), cls.GoldDice[1]) + cls.GoldDice[2];
    cls.StartingGold = static_cast<std::int16_t>(gold * 10);
    cls.StrengthPercentile = static_cast<std::uint8_t>(static_cast<int>(random_.NextFraction() * 100) + 1);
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
        CharacterClass& cls = At(activeRules_.Classes, c);
        int position = classList_.Append(Capitalise(cls.Name), c);
        if (c == previous)
            SelectClass(position);
        DrawClassFigures(cls);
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

void GeneratorSession::InstallBuiltInRules() {
    activeRules_ = builtInRules_;
    activeRulesPath_.clear();
    currentCharacter_.RaceIndex = 0;
}

void GeneratorSession::LoadDefault() {
    history_.Clear();
    InstallBuiltInRules();
    caption_ = kProgramCaption;
    Rejudge();
    if (raceList_.Empty())
        RollMethod1();
    StartHistoryWithShownCharacter();
}

// Other rules start a new history, whose first character is the one now shown, rolled or kept.
void GeneratorSession::StartHistoryWithShownCharacter() {
    if (history_.Empty())
        RecordRolledCharacter();
}

// The step that may still refuse rules that were read; on false, reason says why and the caller
// reinstates the built-in rules.
bool GeneratorSession::InstallRules(GameSystem rules, std::string& reason) {
    activeRules_ = std::move(rules);
    caption_ = std::string(kProgramCaption) + " - " + activeRules_.SystemName;
    currentCharacter_.RaceIndex = 0;
    currentCharacter_.ClassIndex = kNone;
    FindRaces();
    if (!ApplyRaceAdjustments()) {
        reason = "the current scores with the adjustments of " + RaceLabel(activeRules_, currentCharacter_.RaceIndex) +
                 " do not fit 0 to 255";
        return false;
    }
    return true;
}

void GeneratorSession::LoadSystem(const std::string& fileName) {
    Result<GameSystem> read = ReadInstallableRules(fileName);
    if (!read) {
        RefuseRulesFile(fileName, read.Error().Message());
        return;
    }
    LoadSystem(fileName, std::move(read.Value()));
}

void GeneratorSession::LoadSystem(const std::string& fileName, GameSystem rules) {
    history_.Clear();
    std::string reason;
    if (!InstallRules(std::move(rules), reason)) {
        RefuseRulesFile(fileName, reason);
        return;
    }
    FindClasses();
    DisplayScores();
    if (raceList_.Empty())
        RollMethod1();
    activeRulesPath_ = fileName;
    StartHistoryWithShownCharacter();
}

void GeneratorSession::RefuseRulesFile(const std::string& fileName, const std::string& reason) {
    Message problem = MakeMessage("There was a problem loading " + fileName + ". Reverting to the default system.",
                                  "Problem loading file");
    problem.Detail = reason;
    host_.ShowMessage(problem);
    LoadDefault();
}

}  // namespace qel::generator
