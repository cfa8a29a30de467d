// Names a rules file cannot hold are refused where they are entered: the race and class windows'
// Accept, the terminology window's Accept and the rules-name box, each naming its box and changing
// nothing. Judged against the writer: a name is refused exactly when the file could not be built.
#include "editor/text_boxes.h"

#include <gtest/gtest.h>

#include "editor/class_state.h"
#include "editor/race_state.h"
#include "editor/terminology_state.h"
#include "editor_test_support.h"
#include "rules/rules_writer.h"

namespace qel::editor {
namespace {

using testing::SmallRulesState;

struct NameCase {
    const char* text;
    const char* why;  // empty: the name is taken
};

const NameCase kNames[] = {
    {"Dragon \u9f8d kin", "holds the character \"\u9f8d\", which a rules file cannot store."},
    {"Elf\nkin", "holds a line break, which a rules file cannot store."},
    {"Half\rorc", "holds a line break, which a rules file cannot store."},
    {"Caf\u00e9 \u20acuro \u00bd", ""},  // all in Windows-1252
    {" vs breath", ""},
};

// Whether the writer could build a file with this race name: the independent judgement.
bool FileCouldHold(const std::string& text) {
    EditorState state = SmallRulesState();
    state.Rules.Races[0].Name = text;
    return BuildRulesFile(state.Rules).Ok();
}

void ExpectRefusal(const std::optional<Message>& refusal, const std::string& label, const NameCase& c) {
    EXPECT_EQ(refusal.has_value(), !FileCouldHold(c.text)) << c.text;
    if (*c.why == '\0') {
        EXPECT_FALSE(refusal) << c.text;
        return;
    }
    ASSERT_TRUE(refusal) << c.text;
    EXPECT_EQ(refusal->Text, label + " " + c.why);
    EXPECT_EQ(refusal->Title, "Text a rules file cannot hold");
}

TEST(NameBoxes, RaceAndClassAcceptRefuseWhatAFileCannotHoldAtTheNameBox) {
    for (const NameCase& c : kNames) {
        EditorState state = SmallRulesState();
        const EditorRules before = state.Rules;
        RaceState race = OpenRaceDialog(state, DialogMode::Edit, 0);
        race.Name = c.text;
        AcceptResult raceResult = AcceptRace(race, state, ProblemHandling::AcceptAnyway);
        ExpectRefusal(raceResult.Refusal, "The race name", c);
        ClassState cls = OpenClassDialog(state, DialogMode::New, state.Rules.ClassCount());
        cls.Name = c.text;
        AcceptResult classResult = AcceptClass(cls, state, ProblemHandling::AcceptAnyway);
        ExpectRefusal(classResult.Refusal, "The class name", c);
        if (raceResult.Refusal) {
            EXPECT_EQ(raceResult.Outcome, AcceptOutcome::Refused);
            EXPECT_EQ(raceResult.RefusedBox, (RulesBox{RulesBox::Field::RaceName, 0}));
            EXPECT_EQ(classResult.RefusedBox, (RulesBox{RulesBox::Field::ClassName, 0}));
            EXPECT_EQ(state.Rules, before) << c.text;
            EXPECT_FALSE(state.Modified());
        } else {
            EXPECT_EQ(state.Rules.Races[0].Name, c.text);
            EXPECT_EQ(state.Rules.Classes.back().Name, c.text);
        }
    }
}

TEST(NameBoxes, TerminologyRefusesTheFirstBoxInTabOrderAndKeepsEveryName) {
    struct Case {
        void (*edit)(TerminologyState&);
        int box;
        const char* label;
    };
    const Case cases[] = {
        {[](TerminologyState& d) { d.ThiefNames[2] = "\u9f8d"; }, 2, "The name of thief skill 3"},
        {[](TerminologyState& d) { d.AbilityNames[1] = "\u9f8d", d.SavingThrowNames[0] = "\u9f8d"; }, 8 + 1,
         "The name of ability 2"},
        {[](TerminologyState& d) { d.SavingThrowNames[4] = "\u9f8d"; }, 8 + 6 + 4, "The name of saving throw 5"},
    };
    for (const Case& c : cases) {
        EditorState state = SmallRulesState();
        const Terminology before = state.Rules.Names;
        TerminologyState dialog = ResetNames(state.Rules);
        dialog.AbilityNames[0] = "Might";  // a good change that must not be kept either
        c.edit(dialog);
        std::optional<NameRefusal> refused = AcceptNames(dialog, state);
        ASSERT_TRUE(refused) << c.label;
        EXPECT_EQ(refused->Box, c.box);
        EXPECT_EQ(refused->Refusal.Text, std::string(c.label) + " " + kNames[0].why);
        EXPECT_EQ(state.Rules.Names, before);
    }
}

TEST(NameBoxes, TheRulesNameBoxRefusesTextAndKeepsTheName) {
    for (const NameCase& c : kNames) {
        EditorState state = SmallRulesState();
        const std::string before = state.Rules.SystemName;
        ExpectRefusal(SetSystemName(state, c.text), "The name of the rules", c);
        EXPECT_EQ(state.Rules.SystemName, *c.why == '\0' ? std::string(c.text) : before);
    }
}

}  // namespace
}  // namespace qel::editor
