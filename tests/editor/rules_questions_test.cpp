// The editor's questions about rules Tolvenar would refuse, and the rows of "Check rules".
#include "editor/rules_questions.h"

#include <gtest/gtest.h>

#include "editor/check_rules_state.h"
#include "editor/class_state.h"
#include "editor/race_state.h"
#include "editor_test_support.h"
#include "rules/rules_writer.h"
#include "rules_fixtures.h"

namespace qel::editor {
namespace {

using testing::MakeClass;
using testing::MakeRace;
using testing::SmallRulesState;
using Field = RulesBox::Field;

// True when the text appears anywhere in the message text.
bool Mentions(const Message& message, const std::string& text) {
    return message.Text.find(text) != std::string::npos;
}

// One race edit: the mode to open in, the change made in the dialog, and the box the question must
// point to.
struct RaceCase {
    const char* what;
    DialogMode mode;
    void (*edit)(RaceState&);
    std::optional<RulesBox> askedAbout;  // nothing: stored without a question
};

TEST(AcceptQuestions, ARaceTheGeneratorRefusesIsAskedAboutOnceAndStoredOnlyWhenAcceptedAnyway) {
    // A score of 3 with -4 would go below 0, and 300 pushes any score past 255. 237 is the edge
    // case that passes. Minimums of 19 break the whole set rather than this race, so no question
    // is asked about it.
    const RaceCase cases[] = {
        {"an adjustment taking a score below 0", DialogMode::Edit, [](RaceState& d) { d.Adj[4] = "-4"; },
         RulesBox{Field::RaceAdj, 4}},
        {"a new race whose adjustment passes 255", DialogMode::New,
         [](RaceState& d) { d.Name = "giant", d.Adj[0] = "300"; }, RulesBox{Field::RaceAdj, 0}},
        {"an adjustment right at the edge", DialogMode::Edit, [](RaceState& d) { d.Adj[0] = "237"; }, std::nullopt},
        {"a problem of the whole set is not this race's", DialogMode::Edit, [](RaceState& d) { d.Min.fill("19"); },
         std::nullopt},
    };
    for (const RaceCase& c : cases) {
        EditorState state = SmallRulesState();
        // New races open at index 1, so an accepted one is the last race.
        RaceState dialog = OpenRaceDialog(state, c.mode, c.mode == DialogMode::New ? 1 : 0);
        c.edit(dialog);
        const EditorRules before = state.Rules;
        AcceptResult asked = AcceptRace(dialog, state);
        if (!c.askedAbout) {
            EXPECT_EQ(asked.Outcome, AcceptOutcome::Stored) << c.what;
            continue;
        }
        ASSERT_EQ(asked.Outcome, AcceptOutcome::Asked) << c.what;
        EXPECT_EQ(state.Rules, before) << c.what << ": nothing stored before the answer";
        ASSERT_TRUE(asked.Question) << c.what;
        EXPECT_EQ(asked.Question->Box, *c.askedAbout) << c.what;
        const Message& question = asked.Question->Question;
        EXPECT_TRUE(Mentions(question, "race \"" + dialog.Name + "\": an accepted ")) << question.Text;
        EXPECT_TRUE(Mentions(question, "(box: " + DescribeBox(state.Rules.Names, *c.askedAbout) + ")"))
            << question.Text;
        EXPECT_EQ(question.Buttons, MessageButtons::YesNo);
        EXPECT_EQ(question.YesText, "Accept anyway");
        EXPECT_EQ(question.NoText, "Go back");

        // Accepting again with AcceptAnyway skips the question, stores the race and marks the
        // rules changed.
        AcceptResult anyway = AcceptRace(dialog, state, ProblemHandling::AcceptAnyway);
        EXPECT_EQ(anyway.Outcome, AcceptOutcome::Stored) << c.what;
        EXPECT_EQ(state.Rules.Races.back().Name, dialog.Name) << c.what;
        EXPECT_TRUE(state.Modified()) << c.what;
    }
}

// The second race carries an adjustment of 999, but accepting race 0 judges only race 0, so it is
// stored without a question.
TEST(AcceptQuestions, AnotherRacesProblemIsNotAskedAboutWhenThisRaceIsAccepted) {
    EditorState state = SmallRulesState();
    state.Rules.Races.push_back(MakeRace("broken", {0}));
    state.Rules.Races.back().AbilityAdj[2] = 999;
    RaceState dialog = OpenRaceDialog(state, DialogMode::Edit, 0);
    dialog.Name = "humans";
    EXPECT_EQ(AcceptRace(dialog, state).Outcome, AcceptOutcome::Stored);
}

// The gold boxes hold the dice count first and the bonus last, along with the box the question
// must point to.
struct ClassCase {
    const char* what;
    std::array<const char*, 3> gold;
    std::optional<RulesBox> askedAbout;
};

// 255 dice of 20 could give 5100, and one die of 4 plus 3300 could give 3304, so both are refused.
// 255 dice of 12, at most 3060, passes. The fault is pinned on the count box or the bonus box.
TEST(AcceptQuestions, AClassWhoseGoldTheGeneratorRefusesIsAskedAboutAtTheGoldBoxAtFault) {
    const ClassCase cases[] = {
        {"a dice count beyond a byte", {"256", "4", "0"}, RulesBox{Field::ClassGold, 0}},
        {"a negative dice count", {"-1", "4", "0"}, RulesBox{Field::ClassGold, 0}},
        {"dice giving more gold than fits", {"255", "20", "0"}, RulesBox{Field::ClassGold, 0}},
        {"a bonus giving more gold than fits", {"1", "4", "3300"}, RulesBox{Field::ClassGold, 2}},
        {"the most gold that fits", {"255", "12", "0"}, std::nullopt},
    };
    for (const ClassCase& c : cases) {
        for (DialogMode mode : {DialogMode::Edit, DialogMode::New}) {
            EditorState state = SmallRulesState();
            // New opens at index 2, after the two classes, and Edit opens class 1. In both modes
            // the class count stays 2 until the answer comes.
            ClassState dialog = OpenClassDialog(state, mode, mode == DialogMode::New ? 2 : 1);
            dialog.Name = "Banker";
            for (int k = 0; k < 3; ++k)
                dialog.Gold[k] = c.gold[k];
            AcceptResult result = AcceptClass(dialog, state);
            if (!c.askedAbout) {
                EXPECT_EQ(result.Outcome, AcceptOutcome::Stored) << c.what;
                continue;
            }
            ASSERT_EQ(result.Outcome, AcceptOutcome::Asked) << c.what;
            EXPECT_EQ(result.Question->Box, *c.askedAbout) << c.what;
            EXPECT_TRUE(Mentions(result.Question->Question, "class \"Banker\": ")) << c.what;
            EXPECT_EQ(state.Rules.ClassCount(), 2) << c.what;
            EXPECT_EQ(AcceptClass(dialog, state, ProblemHandling::AcceptAnyway).Outcome, AcceptOutcome::Stored);
            EXPECT_EQ(state.Rules.Classes.at(mode == DialogMode::New ? 2 : 1).Name, "Banker") << c.what;
        }
    }
}

// Repeated classes in a race are only a warning and ask nothing. A bad adjustment and a bad dice
// count each get their own line starting with a dash. Without a name, Save refuses outright, so no
// question comes first.
TEST(SaveQuestion, AskedOnlyOverRulesTheGeneratorRefusesListingEachProblem) {
    EditorState state = SmallRulesState();
    EXPECT_FALSE(SaveProblemQuestion(state)) << "rules the generator loads";
    state.Rules.Races[0].Classes = {0, 0};
    EXPECT_FALSE(SaveProblemQuestion(state)) << "warnings are not asked about";

    state.Rules.Races[0].AbilityAdj[1] = -5;
    state.Rules.Classes[1].GoldDice = {300, 4, 0};
    std::optional<Message> question = SaveProblemQuestion(state);
    ASSERT_TRUE(question);
    EXPECT_EQ(question->Title, "Tolvenar would refuse these rules");
    EXPECT_TRUE(Mentions(*question,
                         "\n- race \"human\": an accepted Dex of 3 with the adjustment -5 gives -2, which "
                         "does not fit 0 to 255 (box: Adj of Dex)"))
        << question->Text;
    EXPECT_TRUE(Mentions(*question,
                         "\n- class \"Mage\": the starting-gold dice count 300 does not fit 0 to 255 "
                         "(box: starting-gold dice count)"))
        << question->Text;
    EXPECT_EQ(question->YesText, "Save anyway");
    EXPECT_EQ(question->NoText, "Cancel");

    state.Rules.SystemName.clear();
    EXPECT_FALSE(SaveProblemQuestion(state)) << "a save refused for want of a name asks nothing first";
}

TEST(CheckRulesState, EveryProblemAndWarningIsARowThatOpensItsRaceOrClassAtTheBox) {
    EditorState state = SmallRulesState();
    EXPECT_TRUE(CheckRules(state).Rows.empty());
    EXPECT_EQ(CheckRules(state).Summary,
              "No problems: Tolvenar will load these rules, and nothing looks like a mistake.");

    // These edits give three rows: a class no race lists, an adjustment taking Cha past 255, and a
    // thief-skill selector of 7.
    state.Rules.Classes.push_back(MakeClass("Hermit"));  // allowed by no race
    state.Rules.Races[0].AbilityAdj[5] = 300;
    state.Rules.WhichDex = 7;
    CheckRulesState check = CheckRules(state);
    ASSERT_EQ(check.Rows.size(), 3u);
    EXPECT_EQ(check.Rows[0].Text.rfind("line 3: error: the ability that selects the thief-skill row is 7", 0), 0u);
    EXPECT_EQ(check.Rows[1].Text,
              "line 188: error: race \"human\": an accepted Cha of 3 with the adjustment 300 gives 303, which does not "
              "fit 0 to 255 (box: Adj of Cha)");
    const int hermitLine = 188 + (1 + 12 + 8 + 1 + 2 + 6) + 2 * 28;
    EXPECT_EQ(check.Rows[2].Text, "line " + std::to_string(hermitLine) +
                                      ": warning: class \"Hermit\": no race lists this class, so no character can "
                                      "take it (box: class name)");
    EXPECT_EQ(check.Summary,
              "Tolvenar will refuse these rules. 2 problems, 1 warning. Double-click one to open its race or class "
              "at the box.");

    using Window = CheckTarget::Window;
    // Row 0 opens the modifiers window at the thief-skill ability box, row 1 opens race 0 at Adj
    // of Cha, and row 2 opens class 2 at its name. Rows 3 and -1 lie outside the list and open
    // nothing.
    const std::pair<int, std::optional<CheckTarget>> targets[] = {
        {0, CheckTarget{Window::Modifiers, 0, {Field::ThiefSkillAbility, 0}}},
        {1, CheckTarget{Window::Race, 0, {Field::RaceAdj, 5}}},
        {2, CheckTarget{Window::Class, 2, {Field::ClassName, 0}}},
        {3, std::nullopt},
        {-1, std::nullopt},
    };
    for (const auto& [row, expected] : targets) {
        std::optional<CheckTarget> target = TargetOfRow(check, row);
        ASSERT_EQ(target.has_value(), expected.has_value()) << row;
        if (target) {
            EXPECT_EQ(target->Opens, expected->Opens) << row;
            EXPECT_EQ(target->Index, expected->Index) << row;
            EXPECT_EQ(target->Box, expected->Box) << row;
        }
    }
}

TEST(CheckRulesState, AProblemOfTheWholeSetOpensNothing) {
    EditorState state = SmallRulesState();
    state.Rules.Races[0].MinScores.fill(19);
    CheckRulesState check = CheckRules(state);
    ASSERT_FALSE(check.Rows.empty());
    EXPECT_EQ(check.Rows[0].Text.rfind("line 167: error: no race accepts any roll of 3 to 18", 0), 0u);
    EXPECT_FALSE(TargetOfRow(check, 0));
}

// The rows Save's own refusals and the reader's refusal of the file Save would write add, judged
// against Save itself: rules with such a row are exactly the rules Save does not write.
TEST(CheckRulesState, WhatStopsSaveAndWhatTheReaderRefusesAreProblems) {
    // Each case has an edit, the rows that must come first (Save's own refusals carry no line
    // number), and how the summary must begin.
    struct Case {
        const char* what;
        void (*edit)(EditorState&);
        std::vector<std::string> fileRows;  // the rows before those of the races and classes
        const char* verdict;
    };
    const Case cases[] = {
        {"a new set with one race and no class",
         [](EditorState& s) {
             // With no name, no class and an empty class list, Save refuses twice, and the reader
             // refuses the race block that follows a class count of 0.
             s.Rules.SystemName.clear();
             s.Rules.Classes.clear();
             s.Rules.Races[0].Classes.clear();
         },
         {"error: You need a name for this system.", "error: You need at least 1 class.",
          // 187 header lines, then the race block the reader meets with no class to size it by.
          "line 188: error: a race block follows, but the class count is 0"},
         "Save will refuse these rules. 3 problems, 1 warning."},
        {"a race name a rules file cannot hold",
         [](EditorState& s) { s.Rules.Races[0].Name = "Dragon \u9f8d kin"; },
         {"error: the rules cannot be saved: the name of race 1 holds the character \"\u9f8d\", which a rules file "
          "cannot store"},
         "Save will refuse these rules. 1 problem, 0 warnings."},
        // Save refuses the character, so it must not first ask whether to save despite the gold.
        {"a name a file cannot hold among values Tolvenar refuses",
         [](EditorState& s) {
             s.Rules.Races[0].Name = "\u9f8d";
             s.Rules.Classes[1].GoldDice = {300, 4, 0};
         },
         {"error: the rules cannot be saved: the name of race 1 holds the character \"\u9f8d\", which a rules file "
          "cannot store"},
         "Save will refuse these rules. 2 problems, 0 warnings."},
        {"nothing stops Save", [](EditorState&) {}, {}, "No problems"},
    };
    // Each case is also checked against a real save. The file is written only when no leading rows
    // are expected. No case asks the save question, either because Save refuses or because nothing
    // is wrong.
    for (const Case& c : cases) {
        EditorState state = SmallRulesState();
        c.edit(state);
        CheckRulesState check = CheckRules(state);
        ASSERT_GE(check.Rows.size(), c.fileRows.size()) << c.what;
        for (std::size_t i = 0; i < c.fileRows.size(); ++i) {
            EXPECT_EQ(check.Rows[i].Text, c.fileRows[i]) << c.what;
            EXPECT_FALSE(TargetOfRow(check, static_cast<int>(i))) << c.what;
        }
        EXPECT_EQ(check.Summary.rfind(c.verdict, 0), 0u) << c.what << ": " << check.Summary;
        test::TempFolder folder;
        const bool saved = SaveGameSystem(state.Rules, folder.Path() / "try.Qel").Ok();
        EXPECT_EQ(saved, c.fileRows.empty()) << c.what;
        EXPECT_FALSE(SaveProblemQuestion(state)) << c.what << ": a save refused anyway asks nothing first";
    }
}

}  // namespace
}  // namespace qel::editor
