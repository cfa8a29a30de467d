/*
 * Tests loading a rules file into the session. A file that reads and passes the load-time checks
 * becomes the active rules, sets the caption and path, and re-judges the current scores. A
 * missing, unreadable or refused file brings one message and a return to the built-in rules.
 * ReadInstallableRules reads and refuses on its own, reporting the line at fault, and LoadSystem
 * can also take rules read beforehand. The fixture writes rules through test::RulesFileBytes into
 * a temporary folder, and ExpectBuiltInRulesAfterProblem checks the whole fallback state.
 */
#include "rules/rules_refusals.h"

#include <string>

#include "session_fixture.h"

namespace qel::generator {
namespace {

// Race indices in test::SmallRules.
constexpr int kElf = 0, kGiant = 1;

class LoadRules : public test::SessionTest {
  protected:
    test::TempFolder folder;

    std::string WriteRules(const EditorRules& rules, const std::string& name = "small.Qel") {
        return folder.Write(name, test::RulesFileBytes(rules)).string();
    }
    // Checks one OK-only message naming the path, then that all of the built-in state is back:
    // races, 16 classes, no system name, a plain caption, no path and the default item checked.
    void ExpectBuiltInRulesAfterProblem(const std::string& path) {
        ASSERT_EQ(host.Shown.size(), 1u);
        EXPECT_EQ(host.Shown[0].Text, "There was a problem loading " + path + ". Reverting to the default system.");
        EXPECT_EQ(host.Shown[0].Title, "Problem loading file");
        EXPECT_EQ(host.Shown[0].Buttons, MessageButtons::Ok);
        EXPECT_EQ(session.ActiveRules().Races, session.BuiltInRules().Races);
        EXPECT_EQ(session.ActiveRules().ClassCount(), 16);
        EXPECT_EQ(session.ActiveRules().SystemName, "");
        EXPECT_EQ(session.Caption(), "Tolvenar v2.10");
        EXPECT_TRUE(session.ActiveRulesPath().empty());
        EXPECT_TRUE(session.DefaultRulesChecked());
    }
};

TEST_F(LoadRules, ASuccessfulLoadInstallsTheRulesAndJudgesTheSameScores) {
    StartWith({12, 9, 14, 10, 11, 8});
    const std::string path = WriteRules(test::SmallRules());
    session.LoadSystem(path);
    EXPECT_TRUE(host.Shown.empty());
    EXPECT_EQ(session.Caption(), "Tolvenar v2.10 - Small Set");
    EXPECT_EQ(session.ActiveRulesPath(), path);
    EXPECT_FALSE(session.DefaultRulesChecked());
    // The scores are kept; only race and class eligibility are judged again.
    EXPECT_EQ(session.CurrentCharacter().RolledScores, (Scores{12, 9, 14, 10, 11, 8}));
    EXPECT_EQ(ListedRaces(), (std::vector<std::int32_t>{kElf}));
    EXPECT_EQ(session.RaceList().Entry(0).Text, "Elf");
    EXPECT_EQ(session.CurrentCharacter().ClassIndex, kNone);
    EXPECT_EQ(ListedClasses(), (std::vector<std::int32_t>{0, 1}));
    // Dex is rolled 9 but shown 10, so the labels show scores after the elf adjustment.
    EXPECT_EQ(session.ScoreLabels()[1], "Dex:  10");
}

TEST_F(LoadRules, WhenRaceZeroRefusesTheScoresTheFirstAcceptingRaceBecomesCurrent) {
    // Race 0, the elf, refuses Str 17 with Dex 5, so the giant becomes current without being
    // selected in the list.
    StartWith({17, 5, 14, 10, 11, 8});
    session.LoadSystem(WriteRules(test::SmallRules()));
    EXPECT_EQ(ListedRaces(), (std::vector<std::int32_t>{kGiant}));
    EXPECT_EQ(session.CurrentCharacter().RaceIndex, kGiant);
    EXPECT_EQ(session.RaceList().Selected(), -1);
    EXPECT_EQ(session.ClassList().Selected(), -1);
    EXPECT_EQ(ListedClasses(), (std::vector<std::int32_t>{0})) << "Dex 5 keeps the Thief out";
    // The sentence names the current race even though no race is selected.
    EXPECT_EQ(session.ClassSentence(), "Should this character be giant, the following classes are availible:");
}

TEST_F(LoadRules, WhenNoRaceAcceptsTheScoresAFreshMethodOneRollFollows) {
    StartWith({12, 3, 14, 10, 11, 8});
    // Dex 3 fits no small-rules race, so this scripted roll is drawn during the load.
    random.Scores({12, 7, 14, 10, 11, 8});
    session.LoadSystem(WriteRules(test::SmallRules()));
    EXPECT_EQ(session.CurrentCharacter().RolledScores, (Scores{12, 7, 14, 10, 11, 8}));
    EXPECT_EQ(session.RaceList().SelectedValue(), kElf);
}

TEST_F(LoadRules, AFileThatDoesNotReadFallsBackToTheBuiltInRulesWithTheReasonInTheDetail) {
    StartWith({12, 9, 14, 10, 11, 8});
    std::string bytes = test::RulesFileBytes(test::SmallRules());
    // Only half the bytes, so reading stops partway and the detail names a line.
    bytes.resize(bytes.size() / 2);
    const std::string path = folder.Write("cut.Qel", bytes).string();
    session.LoadSystem(path);
    ExpectBuiltInRulesAfterProblem(path);
    EXPECT_NE(host.Shown[0].Detail.find("line "), std::string::npos) << host.Shown[0].Detail;
    EXPECT_EQ(session.CurrentCharacter().RolledScores, (Scores{12, 9, 14, 10, 11, 8}));
}

TEST_F(LoadRules, AMissingFileOrAnUnknownFirstLineIsAProblemToo) {
    StartWith({12, 9, 14, 10, 11, 8});
    for (const std::string& path :
         {(folder.Path() / "absent.Qel").string(), folder.Write("text.Qel", "Qel Game System Format 3\r\n").string()}) {
        host.Shown.clear();
        session.LoadSystem(path);
        ExpectBuiltInRulesAfterProblem(path);
        EXPECT_FALSE(host.Shown[0].Detail.empty());
    }
}

// The line a load-time refusal names: the first line of the block that opens with blockName, the
// thief-skill ability's line, or for the whole set the line of the race count.
int ExpectedLine(const std::string& bytes, const char* blockName, bool thiefSkillAbility) {
    if (thiefSkillAbility)
        return 3;
    if (blockName == nullptr)
        return 167;
    int line = 1;
    // Counts CRLF-ended lines from 1 and compares whole lines only past 187, so an earlier line
    // with the same text is skipped; no match gives 0.
    for (std::size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2, ++line)
        if (line > 187 && bytes.compare(start, end - start, blockName) == 0)
            return line;
    return 0;
}

TEST_F(LoadRules, RulesTheGeneratorCannotUseAreRefusedAtLoad) {
    struct Case {
        const char* what;
        void (*spoil)(EditorRules&);
        const char* reason;
        const char* block;  // the name that opens the block at fault; none: the race count's line
    };
    const Case cases[] = {
        {"no race accepts a roll",
         [](EditorRules& r) {
             // 19 is above any roll, so no race accepts one.
             for (auto& race : r.Races)
                 race.MinScores[3] = 19;
         },
         "no race accepts any roll of 3 to 18", nullptr},
        {"no races at all", [](EditorRules& r) { r.Races.clear(); }, "no race accepts any roll of 3 to 18", nullptr},
        {"every race accepts only a 3 in every ability",
         [](EditorRules& r) {
             // Just one roll in the whole range is accepted, so the refusal is about the odds, not
             // impossibility.
             for (auto& race : r.Races) {
                 race.MinScores.fill(3);
                 race.MaxScores.fill(3);
             }
         },
         "accepts only 1 in 100,000,000,000,000 rolls (0.00000000000098 %), so", nullptr},
        {"adjusted score below 0", [](EditorRules& r) { r.Races[0].AbilityAdj[4] = -4; },
         "race \"elf\": an accepted Wis of 3 with the adjustment -4 gives -1", "elf"},
        {"adjusted score above 255", [](EditorRules& r) { r.Races[1].AbilityAdj[0] = 238; },
         "race \"giant\": an accepted Str of 18 with the adjustment 238 gives 256", "giant"},
        {"gold dice count",
         [](EditorRules& r) {
             // 256 dice is refused, while 255 passes in the edge test.
             r.Classes[1].GoldDice = {256, 4, 0};
         },
         "class \"Thief\": the starting-gold dice count 256", "Thief"},
        {"negative gold dice count",
         [](EditorRules& r) {
             r.Classes[0].GoldDice = {-1, 4, 0};
         },
         "class \"Fighter\": the starting-gold dice count -1", "Fighter"},
        {"gold beyond 16 bits",
         [](EditorRules& r) {
             // The refusal quotes 51000, which is 255 × 20 × 10, the same way the 30600 accepted
             // in the edge test is 255 × 12 × 10.
             r.Classes[0].GoldDice = {255, 20, 0};
         },
         "51000", "Fighter"},
        {"thief-skill ability outside 0 to 5", [](EditorRules& r) { r.WhichDex = 6; },
         "the ability that selects the thief-skill row is 6", nullptr},
    };
    // Each case spoils fresh small rules, writes them under its own name, and is checked twice: by
    // the reader directly, then through LoadSystem.
    for (const Case& c : cases) {
        EditorRules rules = test::SmallRules();
        c.spoil(rules);
        const std::string path = WriteRules(rules, std::string(c.what) + ".Qel");
        auto read = ReadInstallableRules(path);
        ASSERT_FALSE(read.Ok()) << c.what;
        EXPECT_NE(read.Error().Reason.find(c.reason), std::string::npos) << c.what << ": " << read.Error().Reason;
        // Only the case that moves WhichDex away from 1 expects the thief-skill line.
        EXPECT_EQ(read.Error().Line, ExpectedLine(test::RulesFileBytes(rules), c.block, rules.WhichDex != 1)) << c.what;

        host.Shown.clear();
        session.LoadSystem(path);
        ExpectBuiltInRulesAfterProblem(path);
        // The session's detail is the reader's full message.
        EXPECT_EQ(host.Shown[0].Detail, read.Error().Message());
    }
}

TEST_F(LoadRules, RulesReadByTheCallerAreInstalledWithoutOpeningTheFileAgain) {
    StartWith({12, 9, 14, 10, 11, 8});
    auto read = ReadInstallableRules(WriteRules(test::SmallRules()));
    ASSERT_TRUE(read.Ok());
    const std::string path = (folder.Path() / "never written.Qel").string();
    // The path is never opened; it only becomes the active path.
    session.LoadSystem(path, read.Value());
    EXPECT_TRUE(host.Shown.empty());
    EXPECT_EQ(session.ActiveRulesPath(), path);
    EXPECT_EQ(session.Caption(), "Tolvenar v2.10 - Small Set");
    EXPECT_EQ(ListedRaces(), (std::vector<std::int32_t>{kElf}));
}

// Rules the reader let through always fit the scores their races accept; rules handed over by a
// caller are checked against the current scores all the same.
TEST_F(LoadRules, RulesHandedOverAreStillRefusedWhenTheCurrentScoresDoNotFitTheirAdjustments) {
    auto read = ReadInstallableRules(WriteRules(test::SmallRules()));
    ASSERT_TRUE(read.Ok());
    GameSystem rules = read.Value();
    rules.Races[kElf].MinScores.fill(0);   // accepts the unrolled scores of 0...
    rules.Races[kElf].AbilityAdj[4] = -3;  // ...and takes Wis below 0
    // Handed-over rules skip the reader, yet the current scores of 0 with -3 at index 4 give -3,
    // so the load is refused.
    session.LoadSystem("elves.Qel", rules);
    ExpectBuiltInRulesAfterProblem("elves.Qel");
    EXPECT_EQ(host.Shown[0].Detail, "the current scores with the adjustments of race \"elf\" do not fit 0 to 255");
}

TEST_F(LoadRules, LimitsRightAtTheEdgeAreAccepted) {
    EditorRules rules = test::SmallRules();
    rules.Races[0].AbilityAdj[4] = -3;         // 3 - 3 = 0
    rules.Races[1].AbilityAdj[0] = 237;        // 18 + 237 = 255
    rules.Classes[0].GoldDice = {255, 12, 0};  // 30600 gold pieces at most
    auto read = ReadInstallableRules(WriteRules(rules));
    EXPECT_TRUE(read.Ok()) << read.Error().Message();
    // The built-in rules pass every load-time refusal as well.
    EXPECT_FALSE(FindFirstRefusal(session.BuiltInRules()).has_value());
}

}  // namespace
}  // namespace qel::generator
