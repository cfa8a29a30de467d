// The export command: its refusals, file naming, messages and all-or-nothing writing.
#include "sheet/export_command.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "rules/builtin_rules.h"
#include "rules/file_io.h"
#include "sheet/export_text_checks.h"
#include "sheet_fixtures.h"

namespace qel::sheet {
namespace {

namespace fs = std::filesystem;
using namespace testing;

// Each test gets its own new temporary folder, removed again in TearDown. rules_ holds the
// built-in rules, and maren_ a dwarf with no name and no class, which the request supplies.
class ExportCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "qel-export-XXXXXX").string();
        // mkdtemp replaces the X's in the buffer itself, which is why its data is passed. A null
        // result means no folder was made, and the ASSERT ends the test.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Fixes the options and the draws of 130 gold and percentile 45, so the written files can be
    // compared with the golden ones. An empty folder argument means the test's own folder, so this
    // helper can never send an empty folder. The test at the end covers that case.
    ExportOutcome Export(const std::string& name, int cls, ExportFormat format, std::string folder = "") {
        ExportRequest request;
        request.NameText = name;
        request.SelectedClass = cls;
        request.Format = format;
        request.Folder = folder.empty() ? folder_.string() : folder;
        request.Options.Monospace = true;
        request.Figures = Draws(130, 45);
        return ExportCharacter(rules_, maren_, request);
    }
    std::vector<std::string> FilesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        return names;
    }
    // This joins with "/", the same single separator ExportCharacter puts into LastExportPath.
    std::string Path(const std::string& fileName) const { return folder_.string() + "/" + fileName; }
    static std::string Contents(const std::string& path) { return ReadWholeFile(path).Value(); }

    fs::path folder_;
    GameSystem rules_ = BuildBuiltInRules();
    // The name and class come from the request; the character supplies race and scores.
    Character maren_ = MakeCharacter("", kDwarf, kNone, {18, 9, 14, 10, 11, 8});
};

// A missing name, a missing class, or both give one combined request. Attempted stays false, there
// is no beep, and the folder stays empty.
TEST_F(ExportCommand, AsksForWhatIsMissingAndWritesNothing) {
    struct Case {
        std::string name;
        int cls;
        std::string text;
    };
    const Case cases[] = {{"", kNone, "Choose a name and a class."},
                          {"", kFighter, "Choose a name."},
                          {"Maren", kNone, "Choose a class."}};
    for (const Case& c : cases) {
        ExportOutcome outcome = Export(c.name, c.cls, ExportFormat::PlainText);
        EXPECT_FALSE(outcome.Attempted) << c.text;
        EXPECT_EQ(outcome.Report.Text, c.text);
        EXPECT_EQ(outcome.Report.Title, "Not enough information");
        EXPECT_EQ(outcome.Report.Buttons, MessageButtons::Ok);
        EXPECT_FALSE(outcome.Report.Beep);
    }
    EXPECT_TRUE(FilesInFolder().empty());
}

TEST_F(ExportCommand, WritesEachFormatUnderTheCharactersName) {
    const std::pair<ExportFormat, std::string> cases[] = {{ExportFormat::PlainText, ".txt"},
                                                          {ExportFormat::Html, ".htm"},
                                                          {ExportFormat::RichText, ".rtf"},
                                                          {ExportFormat::WordDocument, ".doc"}};
    for (const auto& [format, extension] : cases) {
        // Each format writes the character's name plus the format's extension, reports the full
        // path, and echoes back the name and class taken from the request.
        ExportOutcome outcome = Export("Maren", kFighter, format);
        const std::string path = Path("Maren" + extension);
        EXPECT_TRUE(outcome.Attempted);
        EXPECT_TRUE(outcome.ExportSucceeded) << outcome.Report.Detail;
        EXPECT_EQ(outcome.LastExportPath, path);
        EXPECT_EQ(outcome.Report.Text, "Character saved as " + path);
        EXPECT_EQ(outcome.Report.Title, "Export successful");
        EXPECT_FALSE(outcome.Report.Beep);
        EXPECT_EQ(outcome.Exported.Name, "Maren");
        EXPECT_EQ(outcome.Exported.ClassIndex, kFighter);
    }
    EXPECT_EQ(Contents(Path("Maren.txt")), Golden("dwarf_fighter.txt"));
    EXPECT_EQ(Contents(Path("Maren.htm")), Golden("dwarf_fighter.htm"));
    EXPECT_EQ(Contents(Path("Maren.rtf")), Golden("dwarf_fighter.rtf"));
    // The .doc export is byte for byte the rich text output.
    EXPECT_EQ(Contents(Path("Maren.doc")), Contents(Path("Maren.rtf")));
}

TEST_F(ExportCommand, PutsExactlyOneSeparatorBetweenFolderAndName) {
    // Whether or not the folder ends in a slash, the result has exactly one "/" between folder and
    // name.
    for (const std::string& folder : {folder_.string(), folder_.string() + "/"}) {
        ExportOutcome outcome = Export("Maren", kFighter, ExportFormat::Html, folder);
        EXPECT_EQ(outcome.Folder, folder_.string() + "/");
        EXPECT_EQ(outcome.LastExportPath, folder_.string() + "/Maren.htm");
    }
}

TEST_F(ExportCommand, ABlankNameIsANameAndASecondExportReplacesTheFirst) {
    // A file is placed at the target first, so the exports below must replace it rather than add a
    // second file.
    ASSERT_TRUE(WriteFileAtomically(Path("  .txt"), "older text").Ok());
    for (int time = 0; time < 2; ++time)
        EXPECT_TRUE(Export("  ", kFighter, ExportFormat::PlainText).ExportSucceeded);
    // rfind at position 0 checks that the file starts with the blank name's line, then the level,
    // race and class line.
    EXPECT_EQ(Contents(Path("  .txt")).rfind("  \r\nLevel 1 Dwarf Fighter\r\n", 0), 0u);
    EXPECT_EQ(FilesInFolder().size(), 1u);
}

// Each failure counts as attempted but not succeeded, beeps, names the intended path in the text
// and gives the cause in Detail. An earlier file at that path must survive.
TEST_F(ExportCommand, FailuresBeepNameThePathAndLeaveEarlierFilesAlone) {
    struct Case {
        std::string what;
        std::string name;
        Scores scores;
        ExportFormat format;
        std::string detail;
    };
    const Scores ok{18, 9, 14, 10, 11, 8};
    const Case cases[] = {
        {"slash", "sub/Maren", ok, ExportFormat::Html,
         "a character's name cannot contain a slash, a backslash or a colon"},
        {"backslash", "..\\Maren", ok, ExportFormat::RichText,
         "a character's name cannot contain a slash, a backslash or a colon"},
        {"colon", "C:Maren", ok, ExportFormat::PlainText,
         "a character's name cannot contain a slash, a backslash or a colon"},
        // Dots alone would make a hidden file ("..txt") or one that stands for a folder.
        {"one dot", ".", ok, ExportFormat::PlainText, "a character's name cannot be only dots"},
        {"two dots", "..", ok, ExportFormat::Html, "a character's name cannot be only dots"},
        {"three dots", "...", ok, ExportFormat::WordDocument, "a character's name cannot be only dots"},
        {"no table row",
         "Maren",
         {18, 9, 14, 1, 11, 8},
         ExportFormat::WordDocument,
         "the adjusted Int score of 1 is below 2, the lowest score the modifier tables hold"},
        {"outside code page", "\u0141ucja", ok, ExportFormat::PlainText,
         "a plain-text file cannot hold the character \"\u0141\" of \"\u0141ucja\" (it is not in the Windows-1252 code "
         "page)"},
    };
    // With the "sub" folder present, "sub/Maren" would be a writable path. The check at the end
    // proves the name was refused, not merely unwritable.
    fs::create_directory(folder_ / "sub");
    for (const Case& c : cases) {
        const std::string path = Path(c.name + std::string(ExportExtension(c.format)));
        // Names with a separator get no earlier file, since writing one would put a file into
        // "sub" or elsewhere and spoil the final checks.
        if (c.name.find_first_of("/\\:") == std::string::npos)
            WriteFileAtomically(path, "earlier export");
        // Every case sets the scores, so the bad Int of the "no table row" case does not leak into
        // the next one.
        maren_.AdjustedScores = c.scores;
        ExportOutcome outcome = Export(c.name, kFighter, c.format);
        EXPECT_TRUE(outcome.Attempted) << c.what;
        EXPECT_FALSE(outcome.ExportSucceeded) << c.what;
        EXPECT_EQ(outcome.LastExportPath, path) << c.what;
        EXPECT_EQ(outcome.Report.Text, "Could not write to " + path) << c.what;
        EXPECT_EQ(outcome.Report.Title, "Export unsuccessful") << c.what;
        EXPECT_TRUE(outcome.Report.Beep) << c.what;
        EXPECT_EQ(outcome.Report.Detail, c.detail) << c.what;
        if (c.name.find_first_of("/\\:") == std::string::npos) {
            EXPECT_EQ(Contents(path), "earlier export") << c.what;
        }
    }
    EXPECT_TRUE(fs::is_empty(folder_ / "sub"));
    // The backslash name must not have placed a rich text file in the folder above the test's
    // folder.
    EXPECT_FALSE(fs::exists(folder_.parent_path() / "Maren.rtf"));
}

// Control characters are refused in the name and in every rules text that gets printed. Each case
// changes rules_, tries all four formats, then restores the rules from the copy so the next case
// starts clean.
TEST_F(ExportCommand, ControlCharactersInTheNameOrThePrintedRulesTextsAreRefusedInEveryFormat) {
    struct Case {
        std::string name;
        void (*spoil)(GameSystem&);
        std::string detail;
    };
    const auto keep = [](GameSystem&) {};
    const Case cases[] = {
        {"Ma\nren", keep, "the character's name holds a line break, which an export cannot hold"},
        {"Ma\rren", keep, "the character's name holds a line break, which an export cannot hold"},
        {"Ma\tren", keep, "the character's name holds a tab, which an export cannot hold"},
        {std::string("Ma\0ren", 6), keep, "the character's name holds a NUL character, which an export cannot hold"},
        {"Ma\x1b[2Jren", keep, "the character's name holds the control character 0x1B, which an export cannot hold"},
        {"Ma\x7fren", keep, "the character's name holds the control character 0x7F, which an export cannot hold"},
        {"Maren", [](GameSystem& r) { r.Races[kDwarf].Name = "dw\narf"; },
         "the race's name holds a line break, which an export cannot hold"},
        {"Maren", [](GameSystem& r) { r.Classes[kFighter].Name += "\x01"; },
         "the class's name holds the control character 0x01, which an export cannot hold"},
        {"Maren", [](GameSystem& r) { r.Names.AbilityNames[5] = "Ch\ta"; },
         "the name of ability 6 holds a tab, which an export cannot hold"},
        {"Maren", [](GameSystem& r) { r.Names.SavingThrowNames[0] = " vs\x0c death"; },
         "the name of saving throw 1 holds the control character 0x0C, which an export cannot hold"},
    };
    for (const Case& c : cases) {
        GameSystem pristine = rules_;
        c.spoil(rules_);
        // Numbers 0 to 3 cover all four formats, as ExportFormats below shows.
        for (int number = 0; number < 4; ++number) {
            const ExportFormat format = *ExportFormatFromNumber(number);
            ExportOutcome outcome = Export(c.name, kFighter, format);
            EXPECT_FALSE(outcome.ExportSucceeded) << c.detail;
            EXPECT_EQ(outcome.Report.Detail, c.detail) << number;
        }
        rules_ = pristine;
    }
    EXPECT_TRUE(FilesInFolder().empty());

    // A thief-skill name is printed only for a class that has the skill.
    rules_.Names.ThiefSkillNames[0] = "Pick\npockets";
    // The fighter prints no thief skills, so the bad skill name does not matter. The thief prints
    // it and is refused, with the skill counted from 1.
    EXPECT_TRUE(Export("Maren", kFighter, ExportFormat::PlainText).ExportSucceeded);
    ExportOutcome thief = Export("Maren", kThief, ExportFormat::PlainText);
    EXPECT_EQ(thief.Report.Detail, "the name of thief skill 1 holds a line break, which an export cannot hold");
}

// The limit of 255 counts characters, not bytes. 256 two-byte characters are refused as 256, and
// huge texts are reported with their full count.
TEST_F(ExportCommand, TextsLongerThan255CharactersAreRefusedInEveryFormat) {
    struct Case {
        std::string name;
        void (*spoil)(GameSystem&);
        std::string detail;
    };
    const auto keep = [](GameSystem&) {};
    std::string accents;  // 256 characters of two bytes each
    for (int i = 0; i < 256; ++i)
        accents += "\xC3\xA9";
    const Case cases[] = {
        {std::string(256, 'x'), keep, "the character's name is 256 characters long, above the limit of 255"},
        {accents, keep, "the character's name is 256 characters long, above the limit of 255"},
        {std::string(1'000'000, 'w'), keep, "the character's name is 1000000 characters long, above the limit of 255"},
        {"Maren", [](GameSystem& r) { r.Races[kDwarf].Name = std::string(256, 'd'); },
         "the race's name is 256 characters long, above the limit of 255"},
        {"Maren", [](GameSystem& r) { r.Classes[kFighter].Name = std::string(60'000'000, 'f'); },
         "the class's name is 60000000 characters long, above the limit of 255"},
        {"Maren", [](GameSystem& r) { r.Names.AbilityNames[0] = std::string(300, 's'); },
         "the name of ability 1 is 300 characters long, above the limit of 255"},
    };
    for (const Case& c : cases) {
        GameSystem pristine = rules_;
        c.spoil(rules_);
        for (int number = 0; number < 4; ++number) {
            // Every case must be refused the same way in each format.
            ExportOutcome outcome = Export(c.name, kFighter, *ExportFormatFromNumber(number));
            EXPECT_FALSE(outcome.ExportSucceeded) << c.detail;
            EXPECT_EQ(outcome.Report.Detail, c.detail) << number;
        }
        rules_ = pristine;
    }
    EXPECT_TRUE(FilesInFolder().empty());

    // 255 characters are within the limit, however many bytes they take.
    Character longest = maren_;
    longest.ClassIndex = kFighter;
    // Dropping the first two bytes removes one whole two-byte character. That leaves 255
    // characters in 510 bytes.
    longest.Name = accents.substr(2);
    rules_.Races[kDwarf].Name = std::string(255, 'd');
    rules_.Names.AbilityNames[0] = std::string(255, 's');
    // nullopt means every text that would be printed is within the limits. The Str name "s" and
    // the race name "d" sit at exactly 255 characters each.
    EXPECT_EQ(UnprintableTextReason(rules_, longest), std::nullopt);
}

// A folder that does not exist is not created. Detail carries the system's wording for the missing
// path, and the text still names the full intended file.
TEST_F(ExportCommand, AFolderThatCannotBeWrittenGivesTheSystemsReason) {
    const std::string missing = (folder_ / "gone").string();
    ExportOutcome outcome = Export("Maren", kFighter, ExportFormat::Html, missing);
    EXPECT_FALSE(outcome.ExportSucceeded);
    EXPECT_EQ(outcome.Report.Text, "Could not write to " + missing + "/Maren.htm");
    EXPECT_EQ(outcome.Report.Detail, "No such file or directory");
    EXPECT_FALSE(fs::exists(missing));
}

// A request without a folder fails with its own reason. The path is the bare file name, not
// "/Maren.txt", so nothing is tried at the root.
TEST(ExportCommandFolder, NoFolderIsAFailureNotTheRoot) {
    ExportRequest request;
    request.NameText = "Maren";
    request.SelectedClass = kFighter;
    request.Format = ExportFormat::PlainText;
    request.Figures = Draws(1, 1);
    ExportOutcome outcome =
        ExportCharacter(BuildBuiltInRules(), MakeCharacter("", kHuman, kNone, {9, 9, 9, 9, 9, 9}), request);
    EXPECT_FALSE(outcome.ExportSucceeded);
    EXPECT_EQ(outcome.LastExportPath, "Maren.txt");
    EXPECT_EQ(outcome.Report.Detail, "no export folder is chosen");
}

// Numbers 0 to 3 map to formats, and 4 and -1 map to none. Every valid number must survive the
// round trip back to the same number.
TEST(ExportFormats, NumbersAndExtensions) {
    EXPECT_EQ(ExportFormatFromNumber(0), ExportFormat::PlainText);
    EXPECT_EQ(ExportFormatFromNumber(3), ExportFormat::WordDocument);
    EXPECT_EQ(ExportFormatFromNumber(4), std::nullopt);
    EXPECT_EQ(ExportFormatFromNumber(-1), std::nullopt);
    for (int number = 0; number < kExportFormatCount; ++number)
        EXPECT_EQ(ExportFormatNumber(*ExportFormatFromNumber(number)), number) << "the settings file keeps the number";
}

}  // namespace
}  // namespace qel::sheet
