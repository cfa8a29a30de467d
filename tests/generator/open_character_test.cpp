// Keeping the character shown in a file and opening it again: under the rules in force, under its
// own rules loaded on request, and under other rules only while they still accept it.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "generator/character_file.h"
#include "session_fixture.h"

namespace qel::generator {
namespace {

namespace fs = std::filesystem;

constexpr int kHuman = 0, kElf = 0;
// Class indices of the built-in rules.
constexpr int kFighter = 0, kThief = 2, kSmallThief = 1;

// Reads the whole file as raw bytes, in binary mode so line ends are not translated. The tests use
// it to compare files byte for byte.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Adds a temporary folder to the session fixture for the character files and exports.
class CharacterFiles : public test::SessionTest {
  protected:
    test::TempFolder folder;

    // Names the character shown and picks its class, then takes its record.
    SavedCharacter Keep(const std::string& name, int cls) {
        // The name box and the class are set first, because the record refuses a character without
        // either.
        session.EditNameBox(name);
        session.SelectClass(PositionOf(session.ClassList(), cls));
        Result<SavedCharacter> record = session.ShownCharacterRecord();
        // On a refusal the failure is recorded and an empty record is returned, so the test goes
        // on and fails on its own checks.
        if (!record)
            ADD_FAILURE() << record.Error().Message();
        return record ? record.Value() : SavedCharacter{};
    }
    // Writes the record under the temporary folder. It returns the path even when the write
    // failed, after recording that failure.
    fs::path Save(const SavedCharacter& character, const std::string& file = "Maren.tolvenar") {
        const fs::path path = folder.Path() / file;
        if (Result<void> written = WriteCharacterFile(path, character); !written)
            ADD_FAILURE() << written.Error().Message();
        return path;
    }
    // Opens the file as the window does: read, then handed to the session.
    bool Open(const fs::path& path) {
        Result<SavedCharacter> read = ReadCharacterFile(path);
        if (!read) {
            ADD_FAILURE() << read.Error().Message();
            return false;
        }
        // OpenCharacter's answer is the result. A file that cannot be read gives false before the
        // session sees it.
        return session.OpenCharacter(read.Value(), path.string());
    }
    // The plain-text export of the character shown, as the Export button makes it.
    std::string ExportedText(const std::string& subfolder) {
        // Each export goes into its own subfolder, so a second export cannot overwrite the first
        // before the two are compared.
        const fs::path out = folder.Path() / subfolder;
        fs::create_directories(out);
        session.SetExportFolder(out.string());
        session.ChooseExportFormat(sheet::ExportFormat::PlainText);
        const Message report = session.ExportCharacter(session.NameBoxText());
        EXPECT_EQ(report.Title, "Export successful") << report.Text;
        // The export file is named after the text in the name box, with .txt added.
        return Bytes(out / (session.NameBoxText() + ".txt"));
    }
};

// One refusal case: the text for the name box, whether a class is chosen, and the exact reason
// expected.
struct MissingCase {
    const char* Name;
    bool ClassChosen;
    const char* Refusal;
};

TEST_F(CharacterFiles, TheRecordAsksForANameAndAClassInTheExportsWords) {
    StartWith({12, 9, 14, 10, 11, 8});
    const MissingCase cases[] = {
        {"", true, "Choose a name."},
        {"Maren", false, "Choose a class."},
        {"", false, "Choose a name and a class."},
    };
    for (const MissingCase& c : cases) {
        session.EditNameBox(c.Name);
        // Position -1 clears the class selection.
        session.SelectClass(c.ClassChosen ? PositionOf(session.ClassList(), kFighter) : -1);
        Result<SavedCharacter> record = session.ShownCharacterRecord();
        ASSERT_FALSE(record) << c.Refusal;
        EXPECT_EQ(record.Error().Reason, c.Refusal);
        EXPECT_EQ(record.Error().Kind, ProblemKind::MissingInformation);
    }
}

TEST_F(CharacterFiles, TheRecordKeepsTheMethodThatRolledItAndTheTimeOfTheSave) {
    StartWith({12, 9, 14, 10, 11, 8});
    session.ChooseRollForTarget(kHuman, kThief);
    session.SetRevertRoll(true);
    // Six draws of 0.0 give the lowest roll the target accepts: every score is 3 except Dex, which
    // is 9.
    random.queue.assign(6, 0.0);  // the lowest scores a human thief can have
    session.Reroll();
    ASSERT_EQ(session.RollingMethod(), kMethodI) << "reverted after the roll";
    const sheet::ClassFigures figures = session.FiguresOf(kThief);
    const SavedCharacter saved = Keep("Maren", kThief);
    EXPECT_EQ(saved.Name, "Maren");
    EXPECT_EQ(saved.RollingMethod, kRollForOutcome);
    EXPECT_EQ(saved.RaceIndex, kHuman);
    EXPECT_EQ(saved.RaceName, "human");
    EXPECT_EQ(saved.ClassIndex, kThief);
    EXPECT_EQ(saved.ClassName, "Thief");
    EXPECT_EQ(saved.RolledScores, (Scores{3, 9, 3, 3, 3, 3}));
    EXPECT_EQ(saved.AdjustedScores, saved.RolledScores) << "humans have no adjustments";
    EXPECT_EQ(saved.StartingGold, figures.StartingGold);
    EXPECT_EQ(saved.StrengthPercentile, figures.StrengthPercentile);
    EXPECT_GE(saved.StrengthPercentile, 1);
    EXPECT_EQ(saved.Made, "1970-01-12T13:46:40Z") << "1,000,000 seconds, from the scripted clock";
    EXPECT_TRUE(saved.Rules.BuiltIn);
    EXPECT_EQ(saved.Rules.ProgramVersion, BuiltInRulesIdentity().ProgramVersion);
}

// Opening a file made under the same rules shows the saved character, name, sentence, labels and
// sheet. It draws no random numbers, asks nothing, and leaves the file's bytes and time stamp
// untouched.
TEST_F(CharacterFiles, OpeningUnderTheSameRulesShowsTheSameSheetDrawingNothing) {
    StartWith({12, 9, 14, 10, 11, 8});
    const SavedCharacter saved = Keep("Maren", kFighter);
    const std::string sheetBefore = ExportedText("before");
    const std::string sentence = session.ClassSentence();
    const auto labels = session.ScoreLabels();
    const fs::path file = Save(saved);
    const std::string bytes = Bytes(file);
    const fs::file_time_type stamp = fs::last_write_time(file);

    // A new roll and a new name are shown first, so the test can see that opening replaces both.
    random.Scores({15, 15, 15, 15, 15, 15});
    session.Reroll();
    session.EditNameBox("Other");
    const int drawn = random.drawn;
    ASSERT_TRUE(Open(file));
    EXPECT_EQ(random.drawn, drawn) << "nothing drawn";
    EXPECT_TRUE(host.Shown.empty()) << "nothing asked";
    EXPECT_EQ(session.NameBoxText(), "Maren");
    EXPECT_EQ(session.CurrentCharacter().RolledScores, (Scores{12, 9, 14, 10, 11, 8}));
    EXPECT_EQ(session.RaceList().SelectedValue(), kHuman);
    EXPECT_EQ(session.ClassList().SelectedValue(), kFighter);
    EXPECT_EQ(session.ClassSentence(), sentence);
    EXPECT_EQ(session.ScoreLabels(), labels);
    EXPECT_EQ(ExportedText("after"), sheetBefore) << "gold and percentile as saved";
    EXPECT_EQ(Bytes(file), bytes);
    EXPECT_EQ(fs::last_write_time(file), stamp);

    // The opened character is added at the end of the history, and the one before it keeps its own
    // roll and name.
    EXPECT_EQ(session.History().Position(), session.History().Count() - 1) << "at the end of the history";
    session.ShowPreviousCharacter();
    EXPECT_EQ(session.CurrentCharacter().RolledScores, (Scores{15, 15, 15, 15, 15, 15}));
    EXPECT_EQ(session.NameBoxText(), "Other");
}

// Opening sets only the saved class's figures. Picking Thief later draws its gold dice,
// GoldDice[0] of them, plus one percentile. For example, 2 gold dice make 3 draws. Picking Thief
// again draws nothing.
TEST_F(CharacterFiles, TheOtherClassesAreDrawnOnlyWhenPicked) {
    StartWith({12, 9, 14, 10, 11, 8});
    const fs::path file = Save(Keep("Maren", kFighter));
    random.Scores({15, 15, 15, 15, 15, 15});
    session.Reroll();
    ASSERT_TRUE(Open(file));
    EXPECT_EQ(session.FiguresOf(kThief), sheet::ClassFigures{}) << "not drawn on opening";
    const int drawn = random.drawn;
    session.SelectClass(PositionOf(session.ClassList(), kThief));
    const CharacterClass& thief = session.ActiveRules().Classes[kThief];
    EXPECT_EQ(random.drawn - drawn, thief.GoldDice[0] + 1) << "the gold dice and the percentile";
    EXPECT_GE(session.FiguresOf(kThief).StrengthPercentile, 1);
    const int again = random.drawn;
    session.SelectClass(PositionOf(session.ClassList(), kFighter));
    session.SelectClass(PositionOf(session.ClassList(), kThief));
    EXPECT_EQ(random.drawn, again) << "drawn once";
}

// A human has no adjustments, so the rules in force derive adjusted Str 12. The saved 13 then
// fails the check, and the message names the path and the JSON key. Nothing changes, and the file
// is not added to the recent list.
TEST_F(CharacterFiles, AFileTheRulesInForceDoNotDeriveIsRefusedByItsKey) {
    StartWith({12, 9, 14, 10, 11, 8});
    SavedCharacter saved = Keep("Maren", kFighter);
    saved.AdjustedScores[0] = 13;
    random.Scores({15, 15, 15, 15, 15, 15});
    session.Reroll();
    const Character shown = session.CurrentCharacter();
    EXPECT_FALSE(session.OpenCharacter(saved, "/x/Maren.tolvenar"));
    ASSERT_EQ(host.Shown.size(), 1u);
    EXPECT_EQ(host.Shown[0].Text.rfind("/x/Maren.tolvenar cannot be opened: \"adjusted_scores\": ", 0), 0u)
        << host.Shown[0].Text;
    EXPECT_TRUE(host.Shown[0].Beep);
    EXPECT_EQ(session.CurrentCharacter(), shown);
    EXPECT_TRUE(session.RecentCharacterFiles().empty());
}

// Nine files are saved and opened. The recent list keeps the last eight, newest first, so M0 drops
// out.
TEST_F(CharacterFiles, RecentFilesKeepTheLastEightNewestFirst) {
    StartWith({12, 9, 14, 10, 11, 8});
    const SavedCharacter saved = Keep("Maren", kFighter);
    std::vector<std::string> paths;
    for (int n = 0; n < 9; ++n) {
        paths.push_back(Save(saved, "M" + std::to_string(n) + ".tolvenar").string());
        ASSERT_TRUE(Open(paths.back()));
    }
    // The expected list is M8 down to M1.
    std::vector<std::string> expected(paths.rbegin(), paths.rbegin() + 8);
    EXPECT_EQ(session.RecentCharacterFiles(), expected);
    // Remembering a file already in the list moves it to the front without adding a second entry.
    session.RememberSavedCharacter(paths[3]);
    EXPECT_EQ(session.RecentCharacterFiles().front(), paths[3]);
    EXPECT_EQ(session.RecentCharacterFiles().size(), 8u);
    // Forgetting a file removes its only entry and shortens the list to 7.
    session.ForgetRecentCharacterFile(paths[8]);
    EXPECT_EQ(std::count(session.RecentCharacterFiles().begin(), session.RecentCharacterFiles().end(), paths[8]), 0);
    EXPECT_EQ(session.RecentCharacterFiles().size(), 7u);
}

}  // namespace
}  // namespace qel::generator
