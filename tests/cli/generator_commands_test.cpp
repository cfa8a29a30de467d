// qel roll, qel odds and the generator's refusals in qel check, run in-process.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <set>
#include <sstream>

#include "cli/commands.h"
#include "cli/roll_command.h"
#include "qel_run.h"
#include "rules/builtin_rules.h"
#include "rules/chance_text.h"
#include "rules_fixtures.h"

namespace qel::cli {
namespace {

// Parses stdout as one JSON document per line; a line that is not JSON makes parse throw, which
// fails the test.
std::vector<nlohmann::json> JsonLines(const std::string& text) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// Counts, for each ability on its own, the outcomes of three dice that the race and class accept.
std::uint64_t BruteForceFavourable(const GameSystem& rules, int race, int cls) {
    // A class the race does not allow gives no favourable outcome at all; cls -1 means no class,
    // so only the race's bounds apply.
    if (cls >= 0 && !rules.Races[race].AllowedClasses[cls])
        return 0;
    // Abilities are rolled independently, so the favourable count of a whole roll is the product
    // of each ability's count out of 216.
    std::uint64_t product = 1;
    for (int i = 0; i < kAbilityCount; ++i) {
        std::uint64_t favourable = 0;
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= 6; ++b)
                for (int c = 1; c <= 6; ++c) {
                    // The race bounds the rolled total, while the class minimum applies after the
                    // race's adjustment: a total of 15 with an adjustment of -1 meets a class
                    // minimum of 14 but not 15.
                    int total = a + b + c;
                    const Race& r = rules.Races[race];
                    bool ok = total >= r.MinScores[i] && total <= r.MaxScores[i];
                    if (cls >= 0 && total + r.AbilityAdj[i] < rules.Classes[cls].MinScores[i])
                        ok = false;
                    if (ok)
                        ++favourable;
                }
        product *= favourable;
    }
    return product;
}

TEST(QelOdds, AgreesWithABruteForceCountOfEveryOutcome) {
    const GameSystem rules = BuildBuiltInRules();
    // 216 outcomes of three dice for each of six abilities: 216^6, about 1.0e14 equally likely
    // rolls.
    const double outcomes = std::pow(216.0, 6);
    for (int race = 0; race < rules.RaceCount(); ++race) {
        // cls starts at -1 to check the odds for the race alone as well as for each class.
        for (int cls = -1; cls < rules.ClassCount(); ++cls) {
            std::vector<std::string> args = {"odds", "--race", std::to_string(race)};
            if (cls >= 0)
                args.insert(args.end(), {"--class", std::to_string(cls)});
            QelRun run = Qel(args);
            ASSERT_EQ(run.exit, 0) << run.err;
            const std::uint64_t favourable = BruteForceFavourable(rules, race, cls);
            const std::string where = "race " + std::to_string(race) + " class " + std::to_string(cls);
            if (favourable == 0) {
                EXPECT_EQ(run.out, "probability: 0\nnever (0 %)\n") << where;
                continue;
            }
            const double p = favourable / outcomes;
            ASSERT_EQ(run.out.rfind("probability: ", 0), 0u) << run.out;
            // The number after the 13-character "probability: " prefix must match to a relative
            // tolerance of 1e-5.
            EXPECT_NEAR(std::stod(run.out.substr(13)), p, p * 1e-5) << where;
            // The second line must be FormatChance's rendering of the same probability.
            EXPECT_NE(run.out.find("\n" + FormatChance(p) + "\n"), std::string::npos) << where << ": " << run.out;
        }
    }
}

TEST(QelOdds, TheSecondLineReadsAsOneInSoManyRolls) {
    // 1 / 0.00133364 is about 749.8, shown rounded as 1 in 750 and as 0.13 %.
    EXPECT_EQ(Qel({"odds", "--race", "human", "--class", "paladin"}).out,
              "probability: 0.00133364\n1 in 750 rolls (0.13 %)\n");
    EXPECT_EQ(Qel({"odds", "--race", "dwarf", "--class", "mage"}).out, "probability: 0\nnever (0 %)\n");
}

TEST(QelOdds, NamesRacesAndClassesWithoutRegardToCase) {
    // GNOME and illusionist must give the same output as indices 3 and 8.
    EXPECT_EQ(Qel({"odds", "--race", "GNOME", "--class", "illusionist"}).out,
              Qel({"odds", "--race", "3", "--class", "8"}).out);
    // orc names no race and 6 is past the last index, so both exit 1; --class without --race is a
    // usage error, exit 2.
    EXPECT_EQ(Qel({"odds", "--race", "orc"}).exit, 1);
    EXPECT_EQ(Qel({"odds", "--race", "6"}).exit, 1);
    EXPECT_EQ(Qel({"odds", "--class", "thief"}).exit, 2);
}

TEST(QelRoll, PrintsConsistentCharactersAndRepeatsWithTheSameSeed) {
    const GameSystem rules = BuildBuiltInRules();
    QelRun run = Qel({"roll", "--seed", "12345", "--count", "20", "--json"});
    ASSERT_EQ(run.exit, 0) << run.err;
    const auto lines = JsonLines(run.out);
    ASSERT_EQ(lines.size(), 20u);
    for (const auto& line : lines) {
        const int race = line.at("RaceIndex");
        const auto races = line.at("Races").get<std::vector<int>>();
        // The selected race must be among the races the roll qualifies for.
        EXPECT_NE(std::find(races.begin(), races.end(), race), races.end());
        for (int i = 0; i < kAbilityCount; ++i) {
            const int rolled = line.at("RolledScores")[i];
            EXPECT_GE(rolled, 3);
            EXPECT_LE(rolled, 18);
            // Each adjusted score is the rolled score plus the race's adjustment for that ability.
            EXPECT_EQ(line.at("AdjustedScores")[i].get<int>(), rolled + rules.Races[race].AbilityAdj[i]);
        }
        for (int cls : line.at("Classes").get<std::vector<int>>()) {
            // Every listed class must be open to the race and met by every adjusted score.
            EXPECT_TRUE(rules.Races[race].AllowedClasses[cls]);
            for (int i = 0; i < kAbilityCount; ++i)
                EXPECT_GE(line.at("AdjustedScores")[i].get<int>(), rules.Classes[cls].MinScores[i]);
        }
        // Without --class no class is chosen, so ClassIndex is -1.
        EXPECT_EQ(line.at("ClassIndex"), -1);
    }
    // The same seed and count reproduce the same output exactly.
    EXPECT_EQ(Qel({"roll", "--seed", "12345", "--count", "20", "--json"}).out, run.out);

    QelRun text = Qel({"roll", "--seed", "12345"});
    // Text output begins with the rolled line, and with seed 12345 Human is the selected race.
    EXPECT_EQ(text.out.rfind("rolled:   Str ", 0), 0u) << text.out;
    EXPECT_NE(text.out.find("\nraces:    Human (selected)"), std::string::npos) << text.out;
}

TEST(QelRoll, TheSearchGivesTheChosenRaceAndListsTheChosenClass) {
    QelRun run = Qel({"roll", "--seed", "7", "--count", "5", "--race", "Dwarf", "--class", "thief", "--json"});
    ASSERT_EQ(run.exit, 0) << run.err;
    for (const auto& line : JsonLines(run.out)) {
        // Dwarf is race index 1 and thief is class index 2, so every line must carry both.
        EXPECT_EQ(line.at("RaceIndex"), 1);
        const auto classes = line.at("Classes").get<std::vector<int>>();
        EXPECT_NE(std::find(classes.begin(), classes.end(), 2), classes.end());
    }
    EXPECT_EQ(Qel({"roll", "--race", "dwarf", "--class", "mage"}).exit, 1) << "not open to dwarves";
    // --class without --race is a usage error, exit 2.
    EXPECT_EQ(Qel({"roll", "--class", "mage"}).exit, 2);
}

// The clock gives the seed when none is asked for, and nothing else.
class FixedClock final : public generator::Clock {
  public:
    // Counts each reading, so a test can see whether the seed was ever taken.
    std::int64_t NowSeconds() override { return ++readings; }
    std::uint32_t SecondsSinceMidnight() override { return 0; }
    std::int64_t readings = 0;
};

TEST(QelRoll, APairNoRollCanGiveIsRefusedAtOnce) {
    test::TempFolder folder;
    EditorRules rules = test::BuiltInEditorRules();
    rules.Classes[0].MinScores[0] = 19;  // no human can ever be a Fighter
    const std::string file = folder.Write("hopeless.Qel", test::WrittenBytes(rules)).string();
    FixedClock clock;
    std::ostringstream out, err;
    // Run in-process with the fixed clock to see whether a seed was taken.
    int exit = RunRollCommand({"--rules", file, "--race", "human", "--class", "fighter"}, {out, err}, clock);
    EXPECT_EQ(exit, 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(),
              "qel: No character can be rolled with the race \"human\" and the class \"Fighter\" under the "
              "rules in force. To choose another race and class, open \"Rolling method...\" on the "
              "Character menu, mark \"Roll for outcome\" and press OK.\n");
    // Zero readings: the pair is refused before any seed is taken from the clock.
    EXPECT_EQ(clock.readings, 0);
}

// Titans need Str and Dex 18 and 17 or more elsewhere: 1 Method I roll in 400,000,000,000.
TEST(QelRoll, APairOfOneInAMillionMillionRollsComesUpEveryTime) {
    test::TempFolder folder;
    EditorRules rules = test::BuiltInEditorRules();
    rules.Races[3].Name = "titan";
    // Three dice give 18 in 1 way of 216 and 17 or 18 in 4 ways, so the odds are 1·1·4·4·4·4 /
    // 216^6 = 256 / 1.0156e14 ≈ 2.52e-12.
    rules.Races[3].MinScores = {18, 18, 17, 17, 17, 17};
    const std::string file = folder.Write("titans.Qel", test::WrittenBytes(rules)).string();
    EXPECT_EQ(Qel({"odds", "--rules", file, "--race", "titan"}).out,
              "probability: 0.00000000000252068\n1 in 400,000,000,000 rolls (0.00000000025 %)\n");
    // All 300 lines must be titans whose rolled scores meet every minimum.
    QelRun run = Qel({"roll", "--rules", file, "--seed", "3", "--count", "300", "--race", "titan", "--json"});
    ASSERT_EQ(run.exit, 0) << run.err;
    const auto lines = JsonLines(run.out);
    ASSERT_EQ(lines.size(), 300u);
    std::set<int> constitutions;
    for (const auto& line : lines) {
        EXPECT_EQ(line.at("RaceIndex"), 3);
        const auto rolled = line.at("RolledScores").get<std::vector<int>>();
        for (int i = 0; i < kAbilityCount; ++i)
            EXPECT_GE(rolled[i], rules.Races[3].MinScores[i]) << line;
        constitutions.insert(rolled[2]);
    }
    // Constitution, the third score, must show both 17 and 18 across the 300 rolls, not only the
    // minimum.
    EXPECT_EQ(constitutions, (std::set<int>{17, 18})) << "both totals come up";
}

TEST(QelCheck, RefusesWhatTolvenarWouldNotInstall) {
    test::TempFolder folder;
    EditorRules rules = test::BuiltInEditorRules();
    for (EditorRace& race : rules.Races)
        race.MinScores[1] = 19;
    const std::string file = folder.Write("nobody.Qel", test::WrittenBytes(rules)).string();
    QelRun check = Qel({"check", file});
    EXPECT_EQ(check.exit, 1);
    EXPECT_EQ(check.err, file + ":167: error: no race accepts any roll of 3 to 18, so no character can be rolled\n");
    EXPECT_EQ(Qel({"check", "--editor", file}).exit, 0) << "the editor may still open it";
    QelRun roll = Qel({"roll", "--rules", file});
    EXPECT_EQ(roll.exit, 1);
    // roll refuses the same file with exactly the message check gives.
    EXPECT_EQ(roll.err, check.err);
}

}  // namespace
}  // namespace qel::cli
