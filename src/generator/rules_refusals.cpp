#include "generator/rules_refusals.h"

#include <algorithm>
#include <string>

#include "generator/dice.h"
#include "rules/generator_reader.h"
#include "rules/odds.h"

namespace qel::generator {
namespace {

// The rolled range of one ability, matching the "3 to 18" wording of the whole-set refusal.
constexpr int kLowestRoll = 3;
constexpr int kHighestRoll = 18;

// Method I rolls until some race accepts the scores. Below one roll in a million for the likeliest
// race the search would keep the generator busy for seconds to years, so such rules are refused.
constexpr double kLeastLikelyRace = 1e-6;

// Unnamed entries are counted from 1, so index 2 gives race 3, while a named one is quoted, as in
// race "Elf".
std::string Label(const char* kind, const std::string& name, int index) {
    if (name.empty())
        return std::string(kind) + " " + std::to_string(index + 1);
    return std::string(kind) + " \"" + name + "\"";
}

RulesPlace RacePlace(int r) {
    return {RulesPlace::Kind::Race, r};
}
RulesPlace ClassPlace(int c) {
    return {RulesPlace::Kind::Class, c};
}
RulesPlace WholeSet() {
    return {RulesPlace::Kind::RaceCount, 0};
}

// The rolls of one ability that a race accepts: an empty range when lowest > highest.
struct RollRange {
    int Lowest;
    int Highest;
};

// Clamps the race's bounds to the rolled range: MinScores 8 and MaxScores 20 give 8 to 18, while
// MinScores 19 gives 19 to 18, an empty range.
RollRange AcceptedRolls(const Race& race, int ability) {
    return {std::max<int>(race.MinScores[ability], kLowestRoll), std::min<int>(race.MaxScores[ability], kHighestRoll)};
}

bool AcceptsSomeRoll(const Race& race) {
    for (int i = 0; i < kAbilityCount; ++i) {
        RollRange range = AcceptedRolls(race, i);
        if (range.Lowest > range.Highest)
            return false;
    }
    return true;
}

// Only the two ends of each accepted range are tried, because roll plus adjustment rises with the
// roll. Any value in between lies between the two sums.
std::optional<std::string> AdjustmentOverflow(const GameSystem& rules, int r) {
    const Race& race = rules.Races[r];
    for (int i = 0; i < kAbilityCount; ++i) {
        RollRange range = AcceptedRolls(race, i);
        for (int roll : {range.Lowest, range.Highest}) {
            int sum = roll + race.AbilityAdj[i];
            if (sum < 0 || sum > 255)
                return RaceLabel(rules, r) + ": an accepted " + rules.Names.AbilityNames[i] + " of " +
                       std::to_string(roll) + " with the adjustment " + std::to_string(race.AbilityAdj[i]) + " gives " +
                       std::to_string(sum) + ", which does not fit 0 to 255";
        }
    }
    return std::nullopt;
}

bool FitsInt16(long long value) {
    return value >= -32768 && value <= 32767;
}

std::optional<std::string> GoldProblem(const GameSystem& rules, int c) {
    const auto& dice = rules.Classes[c].GoldDice;
    if (dice[0] < 0 || dice[0] > 255)
        return ClassLabel(rules, c) + ": the starting-gold dice count " + std::to_string(dice[0]) +
               " does not fit 0 to 255";
    // The products are taken as long long so that a large dice count cannot overflow int before
    // the range test.
    long long lowestSum = static_cast<long long>(dice[0]) * LowestDie(dice[1]);
    long long highestSum = static_cast<long long>(dice[0]) * HighestDie(dice[1]);
    for (long long sum : {lowestSum, highestSum}) {
        // This is the same formula DrawClassFigures stores in an int16, so both the dice sum and
        // the final gold must fit. A sum of 3300 with a bonus of 0 gives 33000, which is refused.
        long long gold = (sum + dice[2]) * 10;
        if (!FitsInt16(sum) || !FitsInt16(gold))
            return ClassLabel(rules, c) + ": starting gold of " + std::to_string(gold) +
                   " gold pieces is possible, which does not fit -32768 to 32767";
    }
    return std::nullopt;
}

std::optional<std::string> RollsTooUnlikely(const GameSystem& rules) {
    int likeliest = 0;
    // Race 0 exists here because FindGeneratorRefusal calls this only after some race accepts a
    // roll. The strict > keeps the earliest race when two races tie.
    Odds best = MethodOneOdds(rules, 0);
    for (int r = 1; r < rules.RaceCount(); ++r) {
        Odds odds = MethodOneOdds(rules, r);
        if (odds.Probability() > best.Probability()) {
            best = odds;
            likeliest = r;
        }
    }
    if (best.Probability() >= kLeastLikelyRace)
        return std::nullopt;
    return "even the likeliest race, " + RaceLabel(rules, likeliest) + ", accepts only about 1 in " +
           std::to_string(RollsPerSuccess(best)) + " rolls, so rolling a character could take hours";
}

// Every sheet looks up the languages row, and every sheet with thief skills the thief-skill row,
// by the adjusted score of the ability these two lines name.
std::optional<GeneratorRefusal> SelectorProblem(const GameSystem& rules) {
    const auto outside = [](int ability) { return ability < 0 || ability >= kAbilityCount; };
    const auto reason = [](const char* row, int ability) {
        return std::string("the ability that selects the ") + row + " is " + std::to_string(ability) +
               ", but abilities are numbered 0 to 5, so no character sheet could be built";
    };
    // When both selectors are out of range, only the thief-skill one is reported.
    if (outside(rules.WhichDex))
        return GeneratorRefusal{{RulesPlace::Kind::ThiefSkillAbility, 0}, reason("thief-skill row", rules.WhichDex)};
    if (outside(rules.WhichInt))
        return GeneratorRefusal{{RulesPlace::Kind::LanguagesAbility, 0}, reason("languages value", rules.WhichInt)};
    return std::nullopt;
}

}  // namespace

std::string RaceLabel(const GameSystem& rules, int race) {
    return Label("race", rules.Races[race].Name, race);
}
std::string ClassLabel(const GameSystem& rules, int cls) {
    return Label("class", rules.Classes[cls].Name, cls);
}

std::optional<GeneratorRefusal> FindGeneratorRefusal(const GameSystem& rules) {
    // Selectors come first; the race loop then skips races that accept no roll, so such races can
    // never cause an overflow refusal.
    if (auto selector = SelectorProblem(rules))
        return selector;
    bool anyRace = false;
    for (int r = 0; r < rules.RaceCount(); ++r) {
        if (!AcceptsSomeRoll(rules.Races[r]))
            continue;
        anyRace = true;
        if (auto overflow = AdjustmentOverflow(rules, r))
            return GeneratorRefusal{RacePlace(r), *overflow};
    }
    // This also covers a rules set with no races at all.
    if (!anyRace)
        return GeneratorRefusal{WholeSet(), "no race accepts any roll of 3 to 18, so no character can be rolled"};
    if (auto unlikely = RollsTooUnlikely(rules))
        return GeneratorRefusal{WholeSet(), *unlikely};
    for (int c = 0; c < rules.ClassCount(); ++c)
        if (auto problem = GoldProblem(rules, c))
            return GeneratorRefusal{ClassPlace(c), *problem};
    return std::nullopt;
}

Result<Versioned<GameSystem>> ParseRulesForInstalling(std::string_view bytes) {
    auto read = ParseRulesForGenerator(bytes);
    if (!read)
        return read.Error();
    // The refusal carries a place rather than a line, because the parsed rules no longer know
    // where each value stood. The original bytes are needed to find the line.
    if (auto refusal = FindGeneratorRefusal(read.Value().Rules))
        return Problem{LineOfPlace(bytes, refusal->Place), refusal->Reason};
    return read;
}

Result<Versioned<GameSystem>> ReadRulesFileForInstalling(const std::filesystem::path& path) {
    return ParseFile(path, &ParseRulesForInstalling);
}

Result<GameSystem> ReadRulesForGenerator(const std::filesystem::path& path) {
    auto read = ReadRulesFileForInstalling(path);
    if (!read)
        return read.Error();
    // Only the rules are kept; the version that came with them is dropped.
    return std::move(read.Value().Rules);
}

}  // namespace qel::generator
