#include "installed_rules.h"

#include <algorithm>
#include <vector>

#include "fuzz_check.h"
#include "generator/eligibility.h"
#include "generator/headless_host.h"
#include "generator/session.h"
#include "rules/odds.h"
#include "sheet/character_sheet.h"
#include "sheet/details_text.h"
#include "sheet/export_documents.h"

namespace qel::fuzz {
namespace {

using generator::GeneratorSession;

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

// Rolls a race accepts: for the first few races that accept any, their lowest and highest rolls.
std::vector<Scores> ChosenRolls(const GameSystem& rules) {
    std::vector<Scores> rolls;
    for (int r = 0; r < rules.RaceCount() && static_cast<int>(rolls.size()) < 2 * kRacesProbed; ++r) {
        Scores lowest{};
        Scores highest{};
        bool accepts = true;
        for (int a = 0; a < kAbilityCount; ++a) {
            const TotalRange accepted = AcceptedTotals(rules, r, kAnyClass, a);
            accepts = accepts && !accepted.Empty();
            lowest[a] = static_cast<std::uint8_t>(accepted.Lowest);
            highest[a] = static_cast<std::uint8_t>(accepted.Highest);
        }
        if (accepts) {
            rolls.push_back(lowest);
            rolls.push_back(highest);
        }
    }
    return rolls;
}

void ExportFirstClass(const GameSystem& rules, const Character& character, const sheet::ClassFigures& figures) {
    const sheet::ExportOptions options{true, true};
    (void)sheet::ExportASCII(rules, character, figures, options);
    (void)sheet::ExportHTML(rules, character, figures, options);
    (void)sheet::ExportRTF(rules, character, figures, options);
}

// What the details window and the exports do for each class the list offers.
void UseListedClasses(GeneratorSession& session) {
    for (int position = 0; position < session.ClassList().Count(); ++position) {
        session.SelectClass(position);
        Require(session.CurrentCharacter().ClassIndex == session.ClassList().ItemValue(position),
                "selecting a listed class makes it the character's class");
        const Character& character = session.CurrentCharacter();
        const sheet::ClassFigures figures = session.FiguresOf(character.ClassIndex);
        auto sheet = sheet::BuildCharacterSheet(session.ActiveRules(), character, figures);
        if (sheet)
            (void)sheet::DetailsText(session.ActiveRules(), sheet.Value());
        if (position == 0)
            ExportFirstClass(session.ActiveRules(), character, figures);
    }
}

// The scores judged as the lists judge any new roll, as if they had been rolled.
void JudgeScores(GeneratorSession& session, const Scores& rolled) {
    session.UseRolledScores(rolled);
    Require(!session.RaceList().Empty(), "a roll some race accepts lists that race");
    for (int race : session.RaceList().ItemValues()) {
        Character adjusted = session.CurrentCharacter();
        adjusted.RaceIndex = static_cast<std::int16_t>(race);
        Require(generator::ApplyRaceAdjustments(session.ActiveRules(), adjusted),
                "accepted rolls with racial adjustments fit the scores");
    }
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
    for (int r = 0; r < rules.RaceCount(); ++r)
        bestOdds = std::max(bestOdds, MethodOneOdds(rules, r).Probability());
    const std::vector<Scores> rolls = ChosenRolls(rules);
    if (rolls.empty() && bestOdds < kLeastOddsForMethodI)
        return;
    // Installing rules rolls by Method I only when no race accepts the scores in force, so a
    // chosen roll in force keeps rare rules from rolling for minutes.
    if (!rolls.empty())
        session.UseRolledScores(rolls.front());
    session.LoadSystem("fuzz.Qel", rules, std::string());  // no file to read back for an identity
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
