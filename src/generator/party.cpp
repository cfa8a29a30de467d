#include "generator/party.h"

#include <algorithm>

#include "generator/eligibility.h"
#include "rules/odds.h"

namespace qel::generator {
namespace {

// Rules whose odds allow a pair but whose adjustments overflow a score could otherwise keep the
// rolling going for ever; a pair with odds above zero is found long before this.
constexpr int kMostRollsPerMember = 10'000'000;

// A uniform choice among count (at least 1) entries; one fraction from the random source.
int Pick(RandomSource& random, int count) {
    return std::min(count - 1, static_cast<int>(random.NextFraction() * count));
}

// The classes each race lists, found once for the rules: a roll then judges only those, not every
// class of every race.
using OfferedClasses = std::vector<std::vector<int>>;

OfferedClasses ClassesOfEachRace(const GameSystem& rules) {
    OfferedClasses offered;
    for (const Race& race : rules.Races) {
        std::vector<int>& classes = offered.emplace_back();
        const int listed = std::min(rules.ClassCount(), static_cast<int>(race.AllowedClasses.size()));
        for (int cls = 0; cls < listed; ++cls)
            if (race.AllowedClasses[static_cast<std::size_t>(cls)])
                classes.push_back(cls);
    }
    return offered;
}

bool RaceOffersAClass(const GameSystem& rules, const OfferedClasses& offered, const Character& rolled, int race) {
    Character probe = rolled;
    probe.RaceIndex = static_cast<std::int16_t>(race);
    if (!ApplyRaceAdjustments(rules, probe))
        return false;
    const std::vector<int>& classes = offered[static_cast<std::size_t>(race)];
    return std::any_of(classes.begin(), classes.end(), [&](int cls) { return ClassAllowed(rules, probe, cls); });
}

// Positions in the race list of the races that offer these scores a class.
std::vector<int> RacesWithClasses(const GeneratorSession& session, const OfferedClasses& offered) {
    std::vector<int> positions;
    const ListModel& races = session.RaceList();
    for (int position = 0; position < races.Count(); ++position)
        if (RaceOffersAClass(session.ActiveRules(), offered, session.CurrentCharacter(), races.ItemValue(position)))
            positions.push_back(position);
    return positions;
}

std::string MemberName(const std::vector<std::string>& names, int member) {
    if (member < static_cast<int>(names.size()))
        return names[static_cast<std::size_t>(member)];
    return "Character " + std::to_string(member + 1);
}

std::optional<PartyMember> RollMember(GeneratorSession& session, RandomSource& random, const OfferedClasses& offered,
                                      const std::string& name) {
    std::vector<int> races;
    for (int roll = 0; races.empty(); ++roll) {
        if (roll == kMostRollsPerMember)
            return std::nullopt;
        session.RollMethod1();
        races = RacesWithClasses(session, offered);
    }
    session.SelectRace(races[static_cast<std::size_t>(Pick(random, static_cast<int>(races.size())))]);
    session.SelectClass(Pick(random, session.ClassList().Count()));

    PartyMember member;
    member.Hero = session.CurrentCharacter();
    member.Hero.Name = name;
    member.Figures = session.FiguresOf(member.Hero.ClassIndex);
    return member;
}

}  // namespace

std::optional<std::string> PartyImpossibleReason(const GameSystem& rules) {
    for (int race = 0; race < rules.RaceCount(); ++race)
        for (int cls = 0; cls < rules.ClassCount(); ++cls)
            if (!MethodOneOdds(rules, race, cls).Never())
                return std::nullopt;
    return "no Method I roll can give any race of these rules a class";
}

std::optional<std::vector<PartyMember>> RollParty(GeneratorSession& session, RandomSource& random, int count,
                                                  const std::vector<std::string>& names) {
    std::vector<PartyMember> party;
    const OfferedClasses offered = ClassesOfEachRace(session.ActiveRules());
    for (int member = 0; member < count; ++member) {
        std::optional<PartyMember> rolled = RollMember(session, random, offered, MemberName(names, member));
        if (!rolled)
            return std::nullopt;
        party.push_back(*rolled);
    }
    return party;
}

}  // namespace qel::generator
