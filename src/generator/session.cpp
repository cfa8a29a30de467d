// The main window's list and score operations and the installing of rules.
#include "generator/session.h"
#include "rules/letter_case.h"

#include "generator/dice.h"
#include "generator/eligibility.h"
#include "generator/messages.h"
#include "generator/rules_refusals.h"
#include "rules/builtin_rules.h"
#include "rules/number_text.h"

namespace qel::gen {

GeneratorSession::GeneratorSession(RandomSource& random, Clock& clock, GeneratorHost& host)
    : BuiltInRules(BuildBuiltInRules()), DefaultColours(kDefaultColours), random_(random), clock_(clock), host_(host) {
    CurrentCharacter.RaceIndex = 0;
    CurrentCharacter.ClassIndex = 0;
}

void GeneratorSession::ChooseExportFormat(int format) {
    if (format >= kPlainText && format <= kWordDocument)
        ExportFormat = format;
}

bool GeneratorSession::RaceQualifies(int race) const {
    return gen::RaceQualifies(ActiveRules, CurrentCharacter, race);
}
bool GeneratorSession::AnyRacePossible() const {
    return gen::AnyRacePossible(ActiveRules, CurrentCharacter);
}
bool GeneratorSession::ClassAllowed(int cls) const {
    return gen::ClassAllowed(ActiveRules, CurrentCharacter, cls);
}
bool GeneratorSession::ApplyRaceAdjustments() {
    return gen::ApplyRaceAdjustments(ActiveRules, CurrentCharacter);
}

int GeneratorSession::RollDice(std::uint8_t count, std::int16_t sides) {
    return gen::RollDice(random_, count, sides);
}

void GeneratorSession::ReseedFromClock() {
    random_.Seed(clock_.SecondsSinceMidnight());
}

void GeneratorSession::SelectRace(int position) {
    RaceList.SetSelected(position);
    OnRaceClicked();
}

// The race list's click reaction; it also runs when code selects an entry, except while the list
// is being refilled.
void GeneratorSession::OnRaceClicked() {
    if (FillingRaces)
        return;
    std::optional<std::int32_t> race = RaceList.SelectedValue();
    if (!race)
        return;
    CurrentCharacter.RaceIndex = static_cast<std::int16_t>(*race);
    ApplyRaceAdjustments();
    DisplayScores();
    FindClasses();
}

void GeneratorSession::SelectClass(int position) {
    ClassList.SetSelected(position);
    if (std::optional<std::int32_t> cls = ClassList.SelectedValue())
        CurrentCharacter.ClassIndex = static_cast<std::int16_t>(*cls);
}

void GeneratorSession::FindRaces() {
    FillingRaces = true;
    RaceList.Clear();
    for (int r = 0; r < ActiveRules.RaceCount(); ++r) {
        if (!RaceQualifies(r))
            continue;
        int position = RaceList.Append(Capitalise(ActiveRules.Races[r].Name), r);
        if (r == CurrentCharacter.RaceIndex)
            SelectRace(position);
    }
    // With the previous race gone the list shows no selection, but the first listed race counts.
    if (RaceList.Selected() < 0 && !RaceList.Empty())
        CurrentCharacter.RaceIndex = static_cast<std::int16_t>(RaceList.ItemValue(0));
    FillingRaces = false;
}

void GeneratorSession::DrawClassFigures(CharacterClass& cls) {
    int gold = RollDice(static_cast<std::uint8_t>(cls.GoldDice[0]), cls.GoldDice[1]) + cls.GoldDice[2];
    cls.StartingGold = static_cast<std::int16_t>(gold * 10);
    cls.StrengthPercentile = static_cast<std::uint8_t>(static_cast<int>(random_.NextFraction() * 100) + 1);
}

void GeneratorSession::FindClasses() {
    int previous = CurrentCharacter.ClassIndex;
    CurrentCharacter.ClassIndex = kNone;
    ClassList.Clear();
    int race = CurrentCharacter.RaceIndex;
    if (race < 0 || race >= ActiveRules.RaceCount())
        return;
    ClassSentence = "Should this character be " + LowerCase(ActiveRules.Races[race].Name) +
                    ", the following classes are availible:";
    for (int c = 0; c < ActiveRules.ClassCount(); ++c) {
        if (!ClassAllowed(c))
            continue;
        CharacterClass& cls = ActiveRules.Classes[c];
        int position = ClassList.Append(Capitalise(cls.Name), c);
        if (c == previous)
            SelectClass(position);
        DrawClassFigures(cls);
    }
}

void GeneratorSession::DisplayScores() {
    for (int i = 0; i < kAbilityCount; ++i)
        ScoreLabels[i] =
            ActiveRules.Names.AbilityNames[i] + ": " + FormatSignPadded(CurrentCharacter.AdjustedScores[i]);
}

void GeneratorSession::Rejudge() {
    FindRaces();
    ApplyRaceAdjustments();
    FindClasses();
    DisplayScores();
}

void GeneratorSession::InstallBuiltInRules() {
    ActiveRules = BuiltInRules;
    ActiveRulesPath.clear();
    CurrentCharacter.RaceIndex = 0;
}

void GeneratorSession::LoadDefault() {
    InstallBuiltInRules();
    Caption = kProgramCaption;
    Rejudge();
    if (RaceList.Empty())
        RollMethod1();
}

// Steps that may still refuse the file; on false, reason says why and the caller reinstates the
// built-in rules.
bool GeneratorSession::InstallRulesFile(const std::string& fileName, std::string& reason) {
    ReadResult<GameSystem> read = ReadRulesForGenerator(fileName);
    if (!read) {
        reason = read.Error().Message();
        return false;
    }
    ActiveRules = std::move(read.Value());
    Caption = std::string(kProgramCaption) + " - " + ActiveRules.SystemName;
    CurrentCharacter.RaceIndex = 0;
    CurrentCharacter.ClassIndex = kNone;
    FindRaces();
    if (!ApplyRaceAdjustments()) {
        reason = "the current scores with the adjustments of " + RaceLabel(ActiveRules, CurrentCharacter.RaceIndex) +
                 " do not fit 0 to 255";
        return false;
    }
    return true;
}

void GeneratorSession::LoadSystem(const std::string& fileName) {
    std::string reason;
    if (!InstallRulesFile(fileName, reason)) {
        Message problem = MakeMessage("There was a problem loading " + fileName + ". Reverting to the default system.",
                                      "Problem loading file");
        problem.Detail = reason;
        host_.ShowMessage(problem);
        LoadDefault();
        return;
    }
    FindClasses();
    DisplayScores();
    if (RaceList.Empty())
        RollMethod1();
    ActiveRulesPath = fileName;
}

}  // namespace qel::gen
