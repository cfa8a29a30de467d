// A party for a game master's table: its names, its members' races and classes, and its seed.
#include "generator/party.h"

#include <gtest/gtest.h>

#include <set>

#include "generator/eligibility.h"
#include "generator/headless_host.h"
#include "generator/party_names.h"
#include "rules/builtin_rules.h"

namespace qel::generator {
namespace {

// Blank and whitespace-only lines are skipped, a leading UTF-8 byte order mark is dropped, spaces
// around a name are kept, CRLF and LF both end a line, and a last line without an ending still
// counts.
TEST(PartyNames, ReadOneNameALineOfEitherLineEnd) {
    struct Case {
        std::string text;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"", {}},
        {"Ann\r\nBo\r\n", {"Ann", "Bo"}},
        {"Ann\nBo", {"Ann", "Bo"}},
        {"Ann\r\nBo\nCy\r\n", {"Ann", "Bo", "Cy"}},
        {"\n\r\n   \nAnn\n\n", {"Ann"}},
        {"\xEF\xBB\xBF"
         "Ann\n",
         {"Ann"}},
        {"  Ann the Tall \n", {"  Ann the Tall "}},
        {"B\xC3\xB6rk <&>\n", {"B\xC3\xB6rk <&>"}},
    };
    for (const Case& c : cases) {
        Result<std::vector<std::string>> names = PartyNamesFromText(c.text);
        // The Result converts to true when the text was read.
        ASSERT_TRUE(names) << c.text;
        EXPECT_EQ(names.Value(), c.names) << c.text;
    }
}

// Builds the multibyte test names: 255 copies of a two-byte letter are 510 bytes but 255
// characters.
std::string Repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST(PartyNames, TakeNamesOf255Characters) {
    const std::string letters(255, 'x');
    const std::string accents = Repeated("\xC3\xA9", 255);
    // Both line endings in one text, each name exactly at the 255-character limit, and one of them
    // twice that many bytes.
    Result<std::vector<std::string>> names = PartyNamesFromText(letters + "\r\n" + accents + "\n");
    ASSERT_TRUE(names.Ok()) << names.Error().Message();
    EXPECT_EQ(names.Value(), (std::vector<std::string>{letters, accents}));
}

TEST(PartyNames, RefuseALineNoSheetCouldPrint) {
    struct Case {
        std::string text;
        int line;
        std::string reason;
    };
    const Case cases[] = {
        {"Ann\n\nB\to\n", 3, "a name cannot hold a tab or another control character"},
        {"Ann\rBo\n", 1, "a name cannot hold a tab or another control character"},
        {"Ann\r\nB\xF6rk\r\n", 2, "the name is not UTF-8 text"},
        // The limit counts characters, not bytes: 256 letters of two bytes each.
        {"Ann\n" + std::string(255, 'x') + "\n" + Repeated("\xC3\xA9", 256) + "\n", 3,
         "the name is 256 characters long, above the limit of 255"},
        {"\n\n" + std::string(1'000'000, 'w') + "\r\n", 3,
         "the name is 1000000 characters long, above the limit of 255"},
    };
    for (const Case& c : cases) {
        Result<std::vector<std::string>> names = PartyNamesFromText(c.text);
        ASSERT_FALSE(names) << c.text;
        EXPECT_EQ(names.Error().Line, c.line);
        EXPECT_EQ(names.Error().Reason, c.reason);
    }
}

class PartyTest : public ::testing::Test {
  protected:
    // Rolls a party through a fresh session seeded with seed, so equal seeds give equal parties;
    // the one random source feeds both the session and RollParty, and given rules are loaded over
    // the default.
    std::vector<PartyMember> Roll(std::uint32_t seed, int count, const std::vector<std::string>& names = {},
                                  const GameSystem* rules = nullptr) {
        MersenneRandomSource random(seed);
        SystemClock clock;
        HeadlessHost host;
        GeneratorSession session(random, clock, host);
        // LoadDefault comes first, so the session holds rules even when none are given.
        session.LoadDefault();
        if (rules != nullptr)
            session.LoadSystem("party.Qel", *rules);
        std::optional<std::vector<PartyMember>> party = RollParty(session, random, count, names);
        // A failed roll counts as a test failure and returns an empty party.
        EXPECT_TRUE(party.has_value());
        if (party && !party->empty())
            lastDrawn = session.FiguresOf(party->back().Hero.ClassIndex);
        return party.value_or(std::vector<PartyMember>{});
    }
    // What the session's class list last drew for the last member's class.
    sheet::ClassFigures lastDrawn;
};

TEST_F(PartyTest, EveryMemberHasARaceItsScoresAllowAndAClassThatRaceAllows) {
    const GameSystem rules = BuildBuiltInRules();
    // Sixty members at seed 11 give enough draws to see more than two races.
    const std::vector<PartyMember> party = Roll(11, 60);
    ASSERT_EQ(party.size(), 60u);
    std::set<int> races;
    for (const PartyMember& member : party) {
        EXPECT_TRUE(RaceQualifies(rules, member.Hero, member.Hero.RaceIndex));
        EXPECT_TRUE(ClassAllowed(rules, member.Hero, member.Hero.ClassIndex));
        // The class list drew the gold: whole tens, as the dice give them.
        EXPECT_EQ(member.Figures.StartingGold % 10, 0);
        EXPECT_GT(member.Figures.StartingGold, 0);
        // The strength percentile stays within 1 to 100 for every member.
        EXPECT_GE(member.Figures.StrengthPercentile, 1);
        EXPECT_LE(member.Figures.StrengthPercentile, 100);
        races.insert(member.Hero.RaceIndex);
    }
    // Chosen at random, not the first race listed.
    EXPECT_GT(races.size(), 2u);
}

TEST_F(PartyTest, NamesRunOutIntoNumberedCharacters) {
    // Two names for four members: the rest are numbered by their position, counting from 1.
    const std::vector<PartyMember> party = Roll(5, 4, {"Ann", "Bo"});
    ASSERT_EQ(party.size(), 4u);
    EXPECT_EQ(party[0].Hero.Name, "Ann");
    EXPECT_EQ(party[1].Hero.Name, "Bo");
    EXPECT_EQ(party[2].Hero.Name, "Character 3");
    EXPECT_EQ(party[3].Hero.Name, "Character 4");
    // With no names at all, the second member is Character 2.
    EXPECT_EQ(Roll(5, 2).at(1).Hero.Name, "Character 2");
}

TEST_F(PartyTest, TheSeedReplaysTheParty) {
    const std::vector<PartyMember> first = Roll(2024, 8);
    const std::vector<PartyMember> again = Roll(2024, 8);
    const std::vector<PartyMember> other = Roll(2025, 8);
    ASSERT_EQ(first.size(), 8u);
    // The other seed must change at least one member, so the seed is really used.
    bool differs = false;
    for (std::size_t m = 0; m < first.size(); ++m) {
        EXPECT_EQ(first[m].Hero, again[m].Hero);
        EXPECT_EQ(first[m].Figures, again[m].Figures);
        differs = differs || !(first[m].Hero == other[m].Hero);
    }
    EXPECT_TRUE(differs);
}

TEST_F(PartyTest, ARaceThatOffersNoClassIsNeverChosen) {
    GameSystem rules = BuildBuiltInRules();
    // Humans accept every roll but offer nothing; everybody else stays as built in.
    rules.Races[0].AllowedClasses.assign(static_cast<std::size_t>(rules.ClassCount()), false);
    for (const PartyMember& member : Roll(3, 40, {}, &rules))
        EXPECT_NE(member.Hero.RaceIndex, 0);
}

TEST_F(PartyTest, RulesWithoutAnyPossibleClassAreRefusedBeforeRolling) {
    GameSystem rules = BuildBuiltInRules();
    // The built-in rules allow a party, so no reason is returned.
    EXPECT_FALSE(PartyImpossibleReason(rules));
    // A minimum of 19 in the first ability is above the 18 that three six-sided dice can reach, so
    // no class can be met.
    for (CharacterClass& cls : rules.Classes)
        cls.MinScores[0] = 19;
    EXPECT_EQ(PartyImpossibleReason(rules), "no Method I roll can give any race of these rules a class");
}

TEST_F(PartyTest, EachMemberKeepsTheFiguresDrawnForItsClass) {
    const std::vector<PartyMember> party = Roll(9, 1);
    ASSERT_EQ(party.size(), 1u);
    // The member's figures equal what the session reports for its class after the roll.
    EXPECT_EQ(party[0].Figures, lastDrawn);
    EXPECT_GT(party[0].Figures.StartingGold, 0);
}

}  // namespace
}  // namespace qel::generator
