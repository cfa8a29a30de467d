/*
 * Finds the reasons the generator would refuse a rules set, always in the same order. The order
 * is: the two ability selectors, an adjustment overflow in each race that accepts some roll, then
 * either the no-race refusal or the too-unlikely refusal, and last the starting gold of each
 * class. FindRefusals collects all of them, while FindFirstRefusal keeps only the first.
 * ParseInstallableRules reads a file with the generator's reader and then refuses it on that first
 * refusal, naming the line found by LineOfPlace in the same bytes.
 */
#include "rules/rules_refusals.h"

#include <algorithm>
#include <string>
#include <utility>

#include "rules/chance_text.h"
#include "rules/die_range.h"
#include "rules/generator_reader.h"
#include "rules/odds.h"

namespace qel {
namespace {

constexpr int kLowestRoll = 3;
constexpr int kHighestRoll = 18;

// Method I rolls until some race accepts the scores. Below one roll in a million for the likeliest
// race the search would keep the generator busy for seconds to years, so such rules are refused.
constexpr double kLeastLikelyRace = 1e-6;

RulesProblem Refusal(RulesPlace::Kind kind, int index, RulesBox box, std::string reason) {
    return RulesProblem{ProblemLevel::Refusal, {kind, index}, box, std::move(reason)};
}
RulesProblem WholeSetRefusal(std::string reason) {
    return Refusal(RulesPlace::Kind::RaceCount, 0, {}, std::move(reason));
}

// The rolls of one ability that a race accepts: an empty range when lowest > highest.
struct RollRange {
    int Lowest;
    int Highest;
};

// The race's limits are clipped to 3 to 18: min 2 and max 20 give 3 to 18, while min 15 and max 12
// give an empty range.
RollRange AcceptedRolls(const Race& race, int ability) {
    return {std::max<int>(At(race.MinScores, ability), kLowestRoll),
            std::min<int>(At(race.MaxScores, ability), kHighestRoll)};
}

// One ability with an empty range is enough for the race to accept no roll at all.
bool AcceptsSomeRoll(const Race& race) {
    for (int i = 0; i < kAbilityCount; ++i) {
        RollRange range = AcceptedRolls(race, i);
        if (range.Lowest > range.Highest)
            return false;
    }
    return true;
}

// Only the first overflow is returned, ability by ability. The adjusted sum is smallest and
// largest at the two ends of the accepted range, so only those ends are tried: an 18 with an
// adjustment of 240 gives 258.
std::optional<RulesProblem> AdjustmentOverflow(const GameSystem& rules, int r) {
    const Race& race = At(rules.Races, r);
    for (int i = 0; i < kAbilityCount; ++i) {
        RollRange range = AcceptedRolls(race, i);
        for (int roll : {range.Lowest, range.Highest}) {
            int sum = roll + At(race.AbilityAdj, i);
            if (sum < 0 || sum > 255)
                return Refusal(RulesPlace::Kind::Race, r, {RulesBox::Field::RaceAdj, i},
                               RaceLabel(rules, r) + ": an accepted " + At(rules.Names.AbilityNames, i) + " of " +
                                   std::to_string(roll) + " with the adjustment " +
                                   std::to_string(At(race.AbilityAdj, i)) + " gives " + std::to_string(sum) +
                                   ", which does not fit 0 to 255");
        }
    }
    return std::nullopt;
}

bool FitsInt16(long long value) {
    return value >= -32768 && value <= 32767;
}

// The dice alone giving more gold than fits point at the dice count; otherwise the bonus is at fault.
int GoldFigureAtFault(long long diceSum) {
    // If the dice sum and ten times that sum both fit, the bonus (figure 2) is blamed, otherwise
    // the dice count (figure 0); a sum of 4000 fits but 40000 does not.
    return FitsInt16(diceSum) && FitsInt16(diceSum * 10) ? 2 : 0;
}

std::optional<RulesProblem> GoldProblem(const GameSystem& rules, int c) {
    const auto& dice = At(rules.Classes, c).GoldDice;
    // A count outside a byte is refused before any sums are worked out.
    if (dice[0] < 0 || dice[0] > 255)
        return Refusal(RulesPlace::Kind::Class, c, {RulesBox::Field::ClassGold, 0},
                       ClassLabel(rules, c) + ": the starting-gold dice count " + std::to_string(dice[0]) +
                           " does not fit 0 to 255");
    // The count is widened to long long, so the product is taken in 64 bits.
    long long lowestSum = static_cast<long long>(dice[0]) * LowestDie(dice[1]);
    long long highestSum = static_cast<long long>(dice[0]) * HighestDie(dice[1]);
    for (long long sum : {lowestSum, highestSum}) {
        // Gold is the dice sum plus the bonus, times 10: a sum of 18 with a bonus of 2 gives 200
        // gold pieces.
        long long gold = (sum + dice[2]) * 10;
        if (!FitsInt16(sum) || !FitsInt16(gold))
            return Refusal(RulesPlace::Kind::Class, c, {RulesBox::Field::ClassGold, GoldFigureAtFault(sum)},
                           ClassLabel(rules, c) + ": starting gold of " + std::to_string(gold) +
                               " gold pieces is possible, which does not fit -32768 to 32767");
    }
    return std::nullopt;
}

std::optional<RulesProblem> RollsTooUnlikely(const GameSystem& rules) {
    int likeliest = 0;
    // Starting from race 0 needs at least one race, and FindRefusals calls this only when some
    // race accepts a roll. Only a strictly higher probability replaces the best, so on equal odds
    // the earlier race stays the likeliest.
    Odds best = MethodOneOdds(rules, 0);
    for (int r = 1; r < rules.RaceCount(); ++r) {
        Odds odds = MethodOneOdds(rules, r);
        if (odds.Probability() > best.Probability()) {
            best = odds;
            likeliest = r;
        }
    }
    // Exactly one in a million passes; only less than that is refused.
    if (best.Probability() >= kLeastLikelyRace)
        return std::nullopt;
    return WholeSetRefusal("even the likeliest race, " + RaceLabel(rules, likeliest) + ", accepts only " +
                           FormatChance(best.Probability()) + ", so rolling a character could take hours");
}

// Every sheet looks up the languages row, and every sheet with thief skills the thief-skill row,
// by the adjusted score of the ability these two lines name.
void AddSelectorProblems(const GameSystem& rules, std::vector<RulesProblem>& found) {
    // Each selector is checked on its own, so both can be refused together.
    const auto outside = [](int ability) { return ability < 0 || ability >= kAbilityCount; };
    const auto reason = [](const char* row, int ability) {
        return std::string("the ability that selects the ") + row + " is " + std::to_string(ability) +
               ", but abilities are numbered 0 to 5, so no character sheet could be built";
    };
    if (outside(rules.WhichDex))
        found.push_back(Refusal(RulesPlace::Kind::ThiefSkillAbility, 0, {RulesBox::Field::ThiefSkillAbility, 0},
                                reason("thief-skill row", rules.WhichDex)));
    if (outside(rules.WhichInt))
        found.push_back(Refusal(RulesPlace::Kind::LanguagesAbility, 0, {RulesBox::Field::LanguagesAbility, 0},
                                reason("languages value", rules.WhichInt)));
}

}  // namespace

// These look the name up by index in the GameSystem, then use the labels of rules_problem.
std::string RaceLabel(const GameSystem& rules, int race) {
    return RaceLabel(At(rules.Races, race).Name, race);
}
std::string ClassLabel(const GameSystem& rules, int cls) {
    return ClassLabel(At(rules.Classes, cls).Name, cls);
}

std::vector<RulesProblem> FindRefusals(const GameSystem& rules) {
    std::vector<RulesProblem> found;
    AddSelectorProblems(rules, found);
    bool anyRace = false;
    for (int r = 0; r < rules.RaceCount(); ++r) {
        // A race that accepts no roll is skipped, so its adjustments are not checked for overflow.
        if (!AcceptsSomeRoll(At(rules.Races, r)))
            continue;
        anyRace = true;
        if (auto overflow = AdjustmentOverflow(rules, r))
            found.push_back(*overflow);
    }
    // The two whole-set refusals exclude each other, because the odds are weighed only when some
    // race accepts a roll.
    if (!anyRace)
        found.push_back(WholeSetRefusal("no race accepts any roll of 3 to 18, so no character can be rolled"));
    else if (auto unlikely = RollsTooUnlikely(rules))
        found.push_back(*unlikely);
    // Gold is checked for every class, whatever the races allow.
    for (int c = 0; c < rules.ClassCount(); ++c)
        if (auto problem = GoldProblem(rules, c))
            found.push_back(*problem);
    return found;
}

std::optional<RulesProblem> FindFirstRefusal(const GameSystem& rules) {
    std::vector<RulesProblem> found = FindRefusals(rules);
    if (found.empty())
        return std::nullopt;
    // The first in FindRefusals' order, so a selector refusal comes before any race or class
    // refusal.
    return found.front();
}

Result<Versioned<GameSystem>> ParseInstallableRules(std::string_view bytes) {
    auto read = ParseGeneratorRulesFile(bytes);
    if (!read)
        return read.Error();
    // Reader failures are returned as they are; a refusal becomes a Problem at the line of its
    // place in these bytes, which is 0 when the file holds no such place.
    if (auto refusal = FindFirstRefusal(read.Value().Rules))
        return Problem{LineOfPlace(bytes, refusal->Place), refusal->Reason};
    return read;
}

Result<Versioned<GameSystem>> ReadInstallableRulesFile(const std::filesystem::path& path) {
    return ParseFile(path, &ParseInstallableRules);
}

Result<GameSystem> ReadInstallableRules(const std::filesystem::path& path) {
    auto read = ReadInstallableRulesFile(path);
    if (!read)
        return read.Error();
    // Keeps the rules and drops the version.
    return std::move(read.Value().Rules);
}

}  // namespace qel
