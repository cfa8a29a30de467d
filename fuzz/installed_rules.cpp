#include "installed_rules.h"

#include <algorithm>
#include <array>
#include <vector>

#include "fuzz_check.h"
#include "generator/headless_host.h"
#include "generator/session.h"
#include "generator/sheet/character_sheet.h"
#include "generator/sheet/details_text.h"
#include "generator/sheet/export_documents.h"

namespace qel::fuzz {
namespace {

using generator::GeneratorSession;

constexpr int kLowestRoll = 3;
constexpr int kHighestRoll = 18;
// Method I rolls until some race accepts the scores; rules under which that is rarer than this
// would make a single input run for minutes, so they get only the chosen rolls below.
constexpr double kLeastOddsForMethodI = 1e-3;
constexpr int kMethodIRolls = 3;
constexpr int kRacesProbed = 2;

class StoppedClock final : public generator::Clock {
  public:
    std::int64_t NowSeconds() override { return 0; }
    std::uint32_t SecondsSinceMidnight() override { return 0; }
};

// Ways to throw 3d6 for each total 3..18, out of 216.
constexpr std::array<int, 16> kWaysOf3d6 = {1, 3, 6, 10, 15, 21, 25, 27, 27, 25, 21, 15, 10, 6, 3, 1};

int LowestAccepted(const Race& race, int ability) {
    return std::max<int>(race.MinScores[ability], kLowestRoll);
}
int HighestAccepted(const Race& race, int ability) {
    return std::min<int>(race.MaxScores[ability], kHighestRoll);
}

double OddsOfAcceptance(const Race& race) {
    double odds = 1;
    for (int a = 0; a < kAbilityCount; ++a) {
        int ways = 0;
        for (int total = LowestAccepted(race, a); total <= HighestAccepted(race, a); ++total)
            ways += kWaysOf3d6[total - kLowestRoll];
        odds *= ways / 216.0;
    }
    return odds;
}

// Rolls a race accepts: for the first few races that accept any, their lowest and highest rolls.
std::vector<Scores> ChosenRolls(const GameSystem& rules) {
    std::vector<Scores> rolls;
    for (int r = 0; r < rules.RaceCount() && static_cast<int>(rolls.size()) < 2 * kRacesProbed; ++r) {
        Scores lowest{};
        Scores highest{};
        bool accepts = true;
        for (int a = 0; a < kAbilityCount; ++a) {
            accepts = accepts && LowestAccepted(rules.Races[r], a) <= HighestAccepted(rules.Races[r], a);
            lowest[a] = static_cast<std::uint8_t>(LowestAccepted(rules.Races[r], a));
            highest[a] = static_cast<std::uint8_t>(HighestAccepted(rules.Races[r], a));
        }
        if (accepts) {
            rolls.push_back(lowest);
            rolls.push_back(highest);
        }
    }
    return rolls;
}

void ExportFirstClass(const GameSystem& rules, const Character& character) {
    const sheet::ExportOptions options{true, true};
    (void)sheet::ExportASCII(rules, character, options);
    (void)sheet::ExportHTML(rules, character, options);
    (void)sheet::ExportRTF(rules, character, options);
}

// What the details window and the exports do for each class the list offers.
void UseListedClasses(GeneratorSession& session) {
    for (int position = 0; position < session.ClassList().Count(); ++position) {
        session.SelectClass(position);
        Require(session.CurrentCharacter().ClassIndex == session.ClassList().ItemValue(position),
                "selecting a listed class makes it the character's class");
        auto sheet = sheet::BuildCharacterSheet(session.ActiveRules(), session.CurrentCharacter());
        if (sheet)
            (void)sheet::DetailsText(session.ActiveRules(), sheet.Value());
        if (position == 0)
            ExportFirstClass(session.ActiveRules(), session.CurrentCharacter());
    }
}

// The steps that follow reading when a rules file is loaded, with the given scores already rolled.
void JudgeScores(GeneratorSession& session, const Scores& rolled) {
    session.SetRolledScores(rolled);
    session.SetRaceIndex(0);
    session.SetClassIndex(kNone);
    session.FindRaces();
    Require(!session.RaceList().Empty(), "a roll some race accepts lists that race");
    Require(session.ApplyRaceAdjustments(), "accepted rolls with racial adjustments fit the scores");
    session.FindClasses();
    session.DisplayScores();
    UseListedClasses(session);
}

}  // namespace

void UseInstalledRules(const GameSystem& rules) {
    generator::MersenneRandomSource random(20261213);
    StoppedClock clock;
    generator::HeadlessHost host;
    GeneratorSession session(random, clock, host);
    session.SetCharacterName("Fuzz");

    double bestOdds = 0;
    for (const Race& race : rules.Races)
        bestOdds = std::max(bestOdds, OddsOfAcceptance(race));
    const std::vector<Scores> rolls = ChosenRolls(rules);
    if (rolls.empty() && bestOdds < kLeastOddsForMethodI)
        return;
    // Installing rules rolls by Method I only when no race accepts the scores in force, so a
    // chosen roll in force keeps rare rules from rolling for minutes.
    if (!rolls.empty())
        session.SetRolledScores(rolls.front());
    session.LoadSystem("fuzz.Qel", rules);
    Require(session.ActiveRulesPath() == "fuzz.Qel", "rules that pass the refusals are installed");

    for (const Scores& rolled : rolls)
        JudgeScores(session, rolled);
    if (bestOdds < kLeastOddsForMethodI)
        return;
    for (int roll = 0; roll < kMethodIRolls; ++roll) {
        session.RollMethod1();
        Require(!session.RaceList().Empty(), "a Method I roll lists some race");
        UseListedClasses(session);
    }
}

}  // namespace qel::fuzz
