/*
 * Collects the warnings the editor shows for rules that load but are almost surely mistakes.
 * FindWarnings converts the editor's rules once into a GameSystem, which the odds check needs. It
 * then runs the race checks race by race, the class checks class by class and finally the name
 * scan, appending every RulesProblem to one list in that order. Each warning carries its place
 * (race, class or term, with its index) and, where one fits, the box the editor should point at.
 * Checks that need a race to roll at all skip races whose limits admit no roll, since the
 * reversed-limits warning already covers those races.
 */
#include "rules/rules_warnings.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "rules/odds.h"
#include "rules/rules_conversion.h"

namespace qel {
namespace {

// The range of a roll; BestScores clamps a race's Min and Max to it before working anything out.
constexpr int kLowestRoll = 3;
constexpr int kHighestRoll = 18;

RulesProblem Warning(RulesPlace::Kind kind, int index, RulesBox box, std::string reason) {
    return RulesProblem{ProblemLevel::Warning, {kind, index}, box, std::move(reason)};
}

std::string Ability(const EditorRules& rules, int ability) {
    return AbilityName(rules.Names, ability);
}

// One warning for each ability whose Min exceeds its Max, so a race can get several; each points
// at that ability's Min box.
void WarnOfReversedLimits(const EditorRules& rules, int r, std::vector<RulesProblem>& found) {
    const EditorRace& race = At(rules.Races, r);
    for (int k = 0; k < kAbilityCount; ++k)
        if (At(race.MinScores, k) > At(race.MaxScores, k))
            found.push_back(Warning(RulesPlace::Kind::Race, r, {RulesBox::Field::RaceMin, k},
                                    RaceLabel(race.Name, r) + ": the Min of " + Ability(rules, k) + " (" +
                                        std::to_string(At(race.MinScores, k)) + ") is above its Max (" +
                                        std::to_string(At(race.MaxScores, k)) + "), so this race accepts no roll"));
}

void WarnOfClassList(const EditorRules& rules, int r, std::vector<RulesProblem>& found) {
    const EditorRace& race = At(rules.Races, r);
    const RulesBox list{RulesBox::Field::RaceClasses, 0};
    // An empty list gets this one warning and no count of duplicates.
    if (race.Classes.empty()) {
        found.push_back(Warning(
            RulesPlace::Kind::Race, r, list,
            RaceLabel(race.Name, r) + ": the class list is empty, so a character of this race can take no class"));
        return;
    }
    // The ordered map reports duplicates by ascending class index, whatever their order in the
    // list; indices outside the class list are counted but never reported.
    std::map<int, int> times;
    for (std::int16_t c : race.Classes)
        ++times[c];
    for (auto [c, count] : times)
        if (count > 1 && c >= 0 && c < rules.ClassCount())
            found.push_back(Warning(RulesPlace::Kind::Race, r, list,
                                    RaceLabel(race.Name, r) + ": " + ClassLabel(At(rules.Classes, c).Name, c) +
                                        " stands " + std::to_string(count) + " times in the class list"));
}

bool Lists(const EditorRace& race, int c) {
    return std::find(race.Classes.begin(), race.Classes.end(), c) != race.Classes.end();
}

bool SomeRaceAllows(const EditorRules& rules, int c) {
    return std::any_of(rules.Races.begin(), rules.Races.end(), [c](const EditorRace& race) { return Lists(race, c); });
}

// The highest score a race's accepted rolls reach in each ability after its adjustment; nothing
// for a race that accepts no roll of 3 to 18.
std::optional<std::array<int, kAbilityCount>> BestScores(const EditorRace& race) {
    std::array<int, kAbilityCount> best{};
    for (int k = 0; k < kAbilityCount; ++k) {
        int lowest = std::max<int>(At(race.MinScores, k), kLowestRoll);
        int highest = std::min<int>(At(race.MaxScores, k), kHighestRoll);
        // Example: Min 19 and Max 18 give lowest 19 and highest 18, so no roll is accepted and the
        // race gets no best scores.
        if (lowest > highest)
            return std::nullopt;
        // Example: Min 3, Max 17 and adjustment +1 give a best of 17 + 1 = 18.
        At(best, k) = highest + At(race.AbilityAdj, k);
    }
    return best;
}

// The first ability of the class's minimums that these best scores miss, or -1.
int MissedMinimum(const EditorClass& cls, const std::array<int, kAbilityCount>& best) {
    // The abilities are checked in order, so only the first shortfall is named even when several
    // fall short.
    for (int k = 0; k < kAbilityCount; ++k)
        if (At(best, k) < At(cls.MinScores, k))
            return k;
    return -1;
}

// A race that accepts some roll and lists a class no roll of it can give: the Odds window's
// figure for the pair is 0. A race that accepts no roll at all is left to its own warning.
void WarnOfImpossiblePairs(const EditorRules& rules, const GameSystem& asLoaded, int r,
                           std::vector<RulesProblem>& found) {
    const EditorRace& race = rules.Races[static_cast<std::size_t>(r)];
    std::optional<std::array<int, kAbilityCount>> best = BestScores(race);
    // A race that accepts no roll stops here and is left to its reversed-limits warning.
    if (!best)
        return;
    std::set<int> seen;
    for (std::int16_t c : race.Classes) {
        // Skips indices outside the class list, a class already handled for this race (so a
        // duplicate warns only once) and every pair whose method-one odds are not zero.
        if (c < 0 || c >= rules.ClassCount() || !seen.insert(c).second || !MethodOneOdds(asLoaded, r, c).Never())
            continue;
        const EditorClass& cls = rules.Classes[static_cast<std::size_t>(c)];
        // When MissedMinimum finds no ability short of its minimum, the -1 is raised to 0, so the
        // message names the first ability and the index stays in range.
        const auto missed = static_cast<std::size_t>(std::max(MissedMinimum(cls, *best), 0));
        found.push_back(Warning(RulesPlace::Kind::Race, r, {RulesBox::Field::RaceClasses, 0},
                                RaceLabel(race.Name, r) + ": " + ClassLabel(cls.Name, c) + " needs " +
                                    Ability(rules, static_cast<int>(missed)) + " " +
                                    std::to_string(cls.MinScores[missed]) + ", but this race reaches at most " +
                                    std::to_string((*best)[missed]) +
                                    ", so no roll gives this race that class (never, 0 %)"));
    }
}

// A class that every race listing it misses (and some such race rolls at all).
std::optional<RulesProblem> UnreachableMinimums(const EditorRules& rules, int c) {
    const EditorClass& cls = At(rules.Classes, c);
    std::array<int, kAbilityCount> bestOfAll;
    // -1 lies below any real best score, so the first counted race's scores replace it in the max
    // below.
    bestOfAll.fill(-1);
    int firstMissed = -1;
    bool anyRace = false;
    for (const EditorRace& race : rules.Races) {
        std::optional<std::array<int, kAbilityCount>> best = BestScores(race);
        // Only races that list the class and accept some roll are counted.
        if (!best || !Lists(race, c))
            continue;
        anyRace = true;
        int missed = MissedMinimum(cls, *best);
        // One counted race that meets every minimum is enough: the class is reachable and nothing
        // is reported.
        if (missed < 0)
            return std::nullopt;
        if (firstMissed < 0)
            firstMissed = missed;
        // bestOfAll keeps, for each ability, the highest best that any counted race reaches.
        for (int k = 0; k < kAbilityCount; ++k)
            At(bestOfAll, k) = std::max(At(bestOfAll, k), At(*best, k));
    }
    if (!anyRace)
        return std::nullopt;  // no listing race rolls at all: their own warnings say so
    const std::string label = ClassLabel(cls.Name, c);
    // If even the best of all races misses a minimum, that ability alone is the cause. Otherwise
    // each race falls short in a different ability. Example: race A reaches 18 and 12 in the first
    // two abilities, race B 12 and 18, and the class needs 15 in both. A misses the second and B
    // the first, while bestOfAll (18, 18) meets both, so the second warning is given and names A's
    // second ability.
    int alone = MissedMinimum(cls, bestOfAll);
    if (alone >= 0)
        return Warning(RulesPlace::Kind::Class, c, {RulesBox::Field::ClassMin, alone},
                       label + ": no race can reach its Min Scores: the Min of " + Ability(rules, alone) + " (" +
                           std::to_string(At(cls.MinScores, alone)) +
                           ") is above the best any race listing it reaches (" + std::to_string(At(bestOfAll, alone)) +
                           ")");
    return Warning(RulesPlace::Kind::Class, c, {RulesBox::Field::ClassMin, firstMissed},
                   label +
                       ": no race can reach all its Min Scores at once; each race listing it misses at least one, "
                       "the first such race that rolls misses " +
                       Ability(rules, firstMissed));
}

// A name that holds a tab, a line break or another control character loads, but every sheet that
// prints it is refused, so the rules are as good as broken for that race, class or name.
bool HoldsControlCharacter(const std::string& text) {
    // The bytes are compared unsigned, so the bytes of multi-byte UTF-8 characters (0x80 and
    // above) never count; only ASCII control bytes and DEL do.
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

const char* const kNoSheetCanPrint =
    " holds a tab, a line break or another control character, which no sheet can print";

// The names of one list of the header; term counts the names of the three lists in file order.
template <std::size_t Count>
void WarnOfTermNames(const std::array<std::string, Count>& names, const char* kind, int& term,
                     std::vector<RulesProblem>& found) {
    int number = 1;
    for (const std::string& name : names) {
        if (HoldsControlCharacter(name))
            found.push_back(
                Warning(RulesPlace::Kind::Term, term, {},
                        std::string("the name of ") + kind + " " + std::to_string(number) + kNoSheetCanPrint));
        // term runs on across the three calls, so the first thief-skill name takes the index after
        // the last ability name; number restarts at 1 in each list for the message.
        ++term, ++number;
    }
}

void WarnOfControlCharacters(const EditorRules& rules, std::vector<RulesProblem>& found) {
    // The call order fixes the term indices: abilities first, then thief skills, then saving
    // throws.
    int term = 0;
    WarnOfTermNames(rules.Names.AbilityNames, "ability", term, found);
    WarnOfTermNames(rules.Names.ThiefSkillNames, "thief skill", term, found);
    WarnOfTermNames(rules.Names.SavingThrowNames, "saving throw", term, found);
    int r = 0;
    for (const EditorRace& race : rules.Races) {
        if (HoldsControlCharacter(race.Name))
            found.push_back(
                Warning(RulesPlace::Kind::Race, r, {}, RaceLabel(race.Name, r) + ": the name" + kNoSheetCanPrint));
        ++r;
    }
    int c = 0;
    // Unlike a race's name warning, a class's points at its name box.
    for (const EditorClass& cls : rules.Classes) {
        if (HoldsControlCharacter(cls.Name))
            found.push_back(Warning(RulesPlace::Kind::Class, c, {RulesBox::Field::ClassName, 0},
                                    ClassLabel(cls.Name, c) + ": the name" + kNoSheetCanPrint));
        ++c;
    }
}

}  // namespace

std::vector<RulesProblem> FindWarnings(const EditorRules& rules) {
    std::vector<RulesProblem> found;
    // Converted once and shared by every race's odds check instead of being rebuilt for each pair.
    const GameSystem asLoaded = GameSystemFrom(rules);
    for (int r = 0; r < rules.RaceCount(); ++r) {
        WarnOfReversedLimits(rules, r, found);
        WarnOfClassList(rules, r, found);
        WarnOfImpossiblePairs(rules, asLoaded, r, found);
    }
    for (int c = 0; c < rules.ClassCount(); ++c) {
        // A class that no race lists gets only this warning: UnreachableMinimums counts no race
        // for it and reports nothing.
        if (!SomeRaceAllows(rules, c))
            found.push_back(Warning(
                RulesPlace::Kind::Class, c, {RulesBox::Field::ClassName, 0},
                ClassLabel(At(rules.Classes, c).Name, c) + ": no race lists this class, so no character can take it"));
        if (auto unreachable = UnreachableMinimums(rules, c))
            found.push_back(*unreachable);
    }
    // The name warnings come last, after every race and class warning.
    WarnOfControlCharacters(rules, found);
    return found;
}

}  // namespace qel
