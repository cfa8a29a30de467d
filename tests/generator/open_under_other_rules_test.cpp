// Opening a character made under rules other than those in force: its own rules offered when the
// file it names still holds them, else the rules in force only while they accept it.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "generator/character_file.h"
#include "session_fixture.h"

namespace qel::generator {
namespace {

namespace fs = std::filesystem;

// Indices into the small rules used by this fixture.
constexpr int kElf = 0, kFighter = 0;
// The roll that SetUp starts with, which every opened character must keep.
const Scores kRolled{12, 9, 14, 10, 11, 8};

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// True when part occurs anywhere in text.
bool Holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Maren, an elf fighter made under the small rules of small.Qel; then other rules are put in force.
class OtherRules : public test::SessionTest {
  protected:
    test::TempFolder folder;
    // The rules file that the saved character names, and the character file made under it.
    fs::path rulesFile;
    fs::path characterFile;
    // The character file's bytes and time stamp, taken once in SetUp so TearDown can check them.
    std::string characterBytes;
    fs::file_time_type characterStamp;

    void SetUp() override {
        StartWith({12, 9, 14, 10, 11, 8});
        // The small rules are written to a real file, so the character records their path and
        // digest.
        rulesFile = folder.Write("small.Qel", test::RulesFileBytes(test::SmallRules()));
        session.LoadSystem(rulesFile.string());
        session.EditNameBox("Maren");
        session.SelectClass(PositionOf(session.ClassList(), kFighter));
        Result<SavedCharacter> record = session.ShownCharacterRecord();
        ASSERT_TRUE(record) << record.Error().Message();
        characterFile = folder.Path() / "Maren.tolvenar";
        ASSERT_TRUE(WriteCharacterFile(characterFile, record.Value()));
        characterBytes = Bytes(characterFile);
        characterStamp = fs::last_write_time(characterFile);
    }
    // Other small rules in force: the elf's Dex adjustment, and the Fighter's Str minimum.
    void PutInForce(int elfDex, int fighterStr) {
        EditorRules rules = test::SmallRules();
        rules.SystemName = "Other Set";
        rules.Races[kElf].AbilityAdj[1] = static_cast<std::int16_t>(elfDex);
        rules.Classes[kFighter].MinScores[0] = static_cast<std::uint8_t>(fighterStr);
        session.LoadSystem(folder.Write("other.Qel", test::RulesFileBytes(rules)).string());
        ASSERT_TRUE(host.Shown.empty());
    }
    bool Open() {
        Result<SavedCharacter> read = ReadCharacterFile(characterFile);
        EXPECT_TRUE(read);
        // False either when the file cannot be read or when the session refuses it.
        return read && session.OpenCharacter(read.Value(), characterFile.string());
    }
    // Every test, whatever it opens or refuses, must leave the character file as SetUp wrote it.
    void TearDown() override {
        EXPECT_EQ(Bytes(characterFile), characterBytes) << "the file is never changed on open";
        EXPECT_EQ(fs::last_write_time(characterFile), characterStamp);
    }
};

// The built-in rules are in force, and small.Qel still holds the rules Maren names, so the session
// offers to load them. Yes loads them and opens Maren.
TEST_F(OtherRules, ItsOwnRulesFileIsOfferedAndLoadedOnYes) {
    session.LoadDefault();
    host.Answers = {MessageAnswer::Yes};
    ASSERT_TRUE(Open());
    ASSERT_EQ(host.Shown.size(), 1u);
    const Message& asked = host.Shown[0];
    EXPECT_EQ(asked.Buttons, MessageButtons::YesNo);
    EXPECT_EQ(asked.YesText, "Load its rules");
    EXPECT_TRUE(Holds(asked.Text, "\"Small Set\" of the file " + rulesFile.string())) << asked.Text;
    EXPECT_TRUE(Holds(asked.Text, "the built-in rules are in force")) << asked.Text;
    EXPECT_EQ(session.ActiveRulesPath(), rulesFile.string());
    EXPECT_EQ(session.NameBoxText(), "Maren");
    EXPECT_EQ(session.CurrentCharacter().RolledScores, kRolled);
    EXPECT_EQ(session.ClassList().SelectedValue(), kFighter);
}

// No refuses the open: the built-in rules stay checked, the shown character stays, and no recent
// file is recorded.
TEST_F(OtherRules, NoLeavesEverythingAsItWas) {
    session.LoadDefault();
    const Character shown = session.CurrentCharacter();
    host.Answers = {MessageAnswer::No};
    EXPECT_FALSE(Open());
    EXPECT_EQ(host.Shown.size(), 1u);
    EXPECT_TRUE(session.DefaultRulesChecked());
    EXPECT_EQ(session.CurrentCharacter(), shown);
    EXPECT_TRUE(session.RecentCharacterFiles().empty());
}

struct ElsewhereCase {
    const char* Why;
    bool Remove;  // the rules file is gone; otherwise its bytes change
    const char* Told;
};

// The rules Maren names can no longer be offered. In one case their file is deleted; in the other,
// an added "\r\n" gives it other bytes.
class RulesFileElsewhere : public OtherRules, public testing::WithParamInterface<ElsewhereCase> {
  protected:
    void Change() {
        if (GetParam().Remove)
            fs::remove(rulesFile);
        else
            folder.Write("small.Qel", test::RulesFileBytes(test::SmallRules()) + "\r\n");
    }
};

// Dex +2 and a Str minimum of 9 let "Other Set" accept Maren. The message says why her own rules
// are not offered, and Yes opens her with adjusted Dex 9+2=11.
TEST_P(RulesFileElsewhere, TheRulesInForceTakeItOnlyWhenTheyAcceptIt) {
    PutInForce(2, 9);
    Change();
    host.Answers = {MessageAnswer::Yes};
    ASSERT_TRUE(Open());
    ASSERT_EQ(host.Shown.size(), 1u);
    const Message& asked = host.Shown[0];
    EXPECT_TRUE(Holds(asked.Text, GetParam().Told)) << asked.Text;
    EXPECT_TRUE(Holds(asked.Text,
                      "Its adjustments, saving throws and skills will then come from the rules "
                      "\"Other Set\"."))
        << asked.Text;
    EXPECT_EQ(asked.YesText, "Open under rules in force");
    EXPECT_EQ(session.CurrentCharacter().RolledScores, kRolled);
    Scores adjusted = kRolled;
    adjusted[1] = static_cast<std::uint8_t>(adjusted[1] + 2);  // the elf's Dex +2 of the rules in force
    EXPECT_EQ(session.CurrentCharacter().AdjustedScores, adjusted);
    EXPECT_EQ(session.ScoreLabels()[1], "Dex:  11");
    EXPECT_EQ(session.ActiveRules().SystemName, "Other Set");
}

// A Fighter Str minimum of 13 refuses Maren's adjusted Str 12. The refusal has only an Ok button
// and names the class, the score and the minimum.
TEST_P(RulesFileElsewhere, RulesInForceThatRefuseItAreNamedInTheWordsOfWhyNot) {
    PutInForce(1, 13);
    Change();
    const Character shown = session.CurrentCharacter();
    EXPECT_FALSE(Open());
    ASSERT_EQ(host.Shown.size(), 1u);
    const Message& told = host.Shown[0];
    EXPECT_EQ(told.Buttons, MessageButtons::Ok);
    EXPECT_TRUE(Holds(told.Text, GetParam().Told)) << told.Text;
    EXPECT_TRUE(Holds(told.Text, "Fighter: Str 12 after adjustment, needs 13")) << told.Text;
    EXPECT_EQ(session.CurrentCharacter(), shown);
}

// Names each instance after its Why text.
INSTANTIATE_TEST_SUITE_P(MissingOrChanged, RulesFileElsewhere,
                         testing::Values(ElsewhereCase{"missing", true, ", which is missing."},
                                         ElsewhereCase{"changed", false, ", which has changed since."}),
                         [](const auto& named) { return std::string(named.param.Why); });

// With small.Qel gone and the built-in rules in force, Maren's race 0 is refused, because these
// rules call race 0 Human.
TEST_F(OtherRules, RulesInForceWithoutItsRaceRefuseIt) {
    fs::remove(rulesFile);
    session.LoadDefault();
    EXPECT_FALSE(Open());
    ASSERT_EQ(host.Shown.size(), 1u);
    EXPECT_TRUE(Holds(host.Shown[0].Text, "Elf: these rules call race 0 Human")) << host.Shown[0].Text;
}

// Hugo is made under the built-in rules and opened while small.Qel is in force. The offer is to
// switch back to the built-in rules, and Yes does so.
TEST_F(OtherRules, ACharacterOfTheBuiltInRulesOffersThem) {
    session.LoadDefault();
    session.EditNameBox("Hugo");
    session.SelectClass(PositionOf(session.ClassList(), kFighter));
    Result<SavedCharacter> hugo = session.ShownCharacterRecord();
    ASSERT_TRUE(hugo);
    // Only the program version differs, and built-in rules of any version are treated as the same
    // rules.
    hugo.Value().Rules.ProgramVersion = "0.1";  // built-in rules of another version count as these
    session.LoadSystem(rulesFile.string());
    host.Answers = {MessageAnswer::Yes};
    ASSERT_TRUE(session.OpenCharacter(hugo.Value(), "/x/Hugo.tolvenar"));
    ASSERT_EQ(host.Shown.size(), 1u);
    EXPECT_EQ(host.Shown[0].YesText, "Use built-in rules");
    EXPECT_TRUE(session.DefaultRulesChecked());
    EXPECT_EQ(session.NameBoxText(), "Hugo");
}

}  // namespace
}  // namespace qel::generator
