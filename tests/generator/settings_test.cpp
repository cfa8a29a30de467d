/*
 * Tests how the settings text is written and read, and how a session starts and shuts down around
 * it. The text is eight lines: a flags number, three paths, three colours and a bold flag, each
 * ending in "\r\n". Reading fills a SavedSettings in place, so any line that is missing or cannot
 * be used leaves that field as it was. The Startup fixture gives each session its own start
 * folder, holding the settings file, and its own home folder.
 */
#include <fstream>

#include "generator/settings_file.h"
#include "rules/file_io.h"
#include "rules_fixtures.h"
#include "session_fixture.h"

namespace qel::generator {
namespace {

// Differs from the defaults in every line, so a round trip shows that each field is kept.
SavedSettings Sample() {
    SavedSettings settings;
    settings.ExportFormat = sheet::ExportFormat::WordDocument;
    settings.RollingMethod = 4;
    settings.Options.RevertRoll = true;
    settings.ExportFolder = "/home/anna/exports";
    settings.RulesFolder = "/home/anna/rules";
    settings.ActiveRulesPath = "/home/anna/rules/Dark Sun.Qel";
    settings.Colours = {0x00FF0000, kButtonTextColour, 0x00008080, true};
    return settings;
}

TEST(SettingsFile, WritesEightLinesWithFlagsAndSignedColoursAndReadsThemBack) {
    const SavedSettings settings = Sample();
    // 83 is 64 for RevertRoll, plus method 4 shifted left by two (16), plus format 3 (3). The
    // flags keep the format in the low two bits and the method in the next three.
    EXPECT_EQ(SettingsFlags(settings), 83);
    const std::string text = FormatSettings(settings);
    // Colours at or above 0x80000000 are written as signed 32-bit numbers. The bold flag is
    // written as upper-case TRUE or FALSE.
    EXPECT_EQ(text,
              "83\r\n/home/anna/exports\r\n/home/anna/rules\r\n/home/anna/rules/Dark Sun.Qel\r\n16711680\r\n"
              "-2147483630\r\n32896\r\nTRUE\r\n");
    SavedSettings read;
    ReadSettings(text, read);
    EXPECT_EQ(read, settings);

    SavedSettings defaults;
    // Default flags are 3 (format 3, method 0, no options), followed by three empty path lines:
    // nine bytes.
    EXPECT_EQ(FormatSettings(defaults).substr(0, 9), "3\r\n\r\n\r\n\r\n");
    // The default back colour, 0x8000000F, is written as 0x8000000F minus 2^32, which is
    // -2147483633.
    EXPECT_NE(FormatSettings(defaults).find("\r\n-2147483633\r\n"), std::string::npos);
    ReadSettings(FormatSettings(defaults), read);
    EXPECT_EQ(read.Colours.BackColour, 0x8000000Fu);
}

// Each case reads one flags line over Sample, so only the first line changes and every other line
// is missing.
TEST(SettingsFile, EveryFlagBitHasItsOwnSetting) {
    struct Case {
        const char* line;
        int format, method;
        bool monospace, revert, addLanguages;
    };
    // 128, 64 and 32 each set one option, and 24 and 28 put methods 6 and 7 into bits 2 to 4. "
    // 83.4xyz" is read from its leading digits as 83. Any value of 300, -1 or "abc" clears every
    // flag.
    for (const Case& c : {Case{"128", 0, 0, true, false, false}, Case{"64", 0, 0, false, true, false},
                          Case{"32", 0, 0, false, false, true}, Case{"24", 0, 6, false, false, false},
                          Case{"28", 0, 7, false, false, false}, Case{"  83.4xyz", 3, 4, false, true, false},
                          Case{"300", 0, 0, false, false, false}, Case{"-1", 0, 0, false, false, false},
                          Case{"abc", 0, 0, false, false, false}, Case{"255", 3, 7, true, true, true}}) {
        SavedSettings read = Sample();
        ReadSettings(std::string(c.line) + "\r\n", read);
        EXPECT_EQ(sheet::ExportFormatNumber(read.ExportFormat), c.format) << c.line;
        EXPECT_EQ(read.RollingMethod, c.method) << c.line;
        EXPECT_EQ(read.Options, (GeneratorOptions{c.revert, c.addLanguages, c.monospace})) << c.line;
        // The second line is not in the text, so the export folder keeps Sample's value.
        EXPECT_EQ(read.ExportFolder, "/home/anna/exports") << "a missing line keeps its value";
    }
}

TEST(SettingsFile, ShortOrDamagedFilesKeepWhatTheyDoNotHold) {
    SavedSettings fourLines;
    // Four lines hold no colour lines, so the colours stay at their defaults, and the empty fourth
    // line gives an empty active rules path.
    ReadSettings("0\r\n/e\r\n/r\r\n\r\n", fourLines);
    EXPECT_EQ(fourLines.Colours, kDefaultColours);
    EXPECT_EQ(fourLines.ExportFolder, "/e");
    EXPECT_EQ(fourLines.ActiveRulesPath, "");

    SavedSettings lowerCase;
    // Lines ending in "\n" alone are read too, but the bold flag counts only as upper-case TRUE.
    ReadSettings("0\n\n\n\n255\n255\n255\ntrue\n", lowerCase);
    EXPECT_FALSE(lowerCase.Colours.BoldLabels);
    EXPECT_EQ(lowerCase.Colours.TextColour, 255u);

    SavedSettings outOfRange;
    // A colour outside the signed 32-bit range keeps its default. 2147483647 is the largest value
    // that is accepted.
    ReadSettings("0\r\n\r\n\r\n\r\n99999999999\r\n-2147483649\r\n2147483647\r\n", outOfRange);
    EXPECT_EQ(outOfRange.Colours.BackColour, kButtonFaceColour);
    EXPECT_EQ(outOfRange.Colours.TextColour, kButtonTextColour);
    EXPECT_EQ(outOfRange.Colours.ScoreColour, 0x7FFFFFFFu);

    SavedSettings empty = Sample();
    // Empty text has no lines, so every field keeps Sample's value.
    ReadSettings("", empty);
    EXPECT_EQ(empty, Sample());
}

// A line break inside a path would push every later value onto the wrong line. Such a path is
// written as an empty line, so the lines after it still read back in place.
TEST(SettingsFile, APathWithALineBreakIsLeftOutRatherThanShiftingTheLines) {
    SavedSettings settings = Sample();
    settings.ExportFolder = "/tmp/odd\nname";
    SavedSettings read;
    ReadSettings(FormatSettings(settings), read);
    EXPECT_EQ(read.ExportFolder, "");
    EXPECT_EQ(read.RulesFolder, settings.RulesFolder);
    EXPECT_EQ(read.Colours, settings.Colours);
}

// Each line is read over "/kept", so a value that is refused shows up as "/kept". 4096 bytes is
// the longest path accepted, and a NUL cuts a path short where it stands.
TEST(SettingsFile, APathEndsAtANulAndAPathLongerThanTheSystemTakesIsUnreadable) {
    struct Case {
        const char* what;
        std::string line;
        std::string folder;  // as read over "/kept"
    };
    const Case cases[] = {
        {"a NUL ends the value", std::string("/home/anna\0/trash", 18), "/home/anna"},
        {"a NUL first leaves it empty", std::string("\0/home", 6), ""},
        {"4096 bytes are a path", "/" + std::string(4095, 'p'), "/" + std::string(4095, 'p')},
        {"4097 bytes keep the value", "/" + std::string(4096, 'p'), "/kept"},
        {"60 MB keep the value", std::string(60'000'000, 'p'), "/kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedSettings read;
        read.ExportFolder = "/kept";
        read.RulesFolder = "/kept";
        // The same value fills the export and rules lines. The fourth line checks that a refused
        // or cut value does not shift the lines after it.
        ReadSettings("3\r\n" + c.line + "\r\n" + c.line + "\r\n/r/x.Qel\r\n", read);
        EXPECT_EQ(read.ExportFolder, c.folder);
        EXPECT_EQ(read.RulesFolder, c.folder);
        EXPECT_EQ(read.ActiveRulesPath, "/r/x.Qel");
        // What is written reads back the same, with no NUL in the file.
        const std::string written = FormatSettings(read);
        EXPECT_EQ(written.find('\0'), std::string::npos);
        SavedSettings again;
        ReadSettings(written, again);
        EXPECT_EQ(again, read);
    }
}

// Writing refuses the same paths that reading would: a NUL, or more than 4096 bytes. Each is
// written as an empty line, so there are still eight lines.
TEST(SettingsFile, APathThatWouldNotReadBackIsLeftOut) {
    SavedSettings settings = Sample();
    settings.ExportFolder = std::string("/tmp/a\0b", 8);
    settings.RulesFolder = "/" + std::string(4096, 'p');
    const std::vector<std::string> lines = qel::test::SplitCrlf(FormatSettings(settings));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], settings.ActiveRulesPath);
}

class Startup : public test::SessionTest {
  protected:
    test::TempFolder start;
    test::TempFolder home;

    // The start folder holds the settings file and becomes the default rules folder. The documents
    // folder under home does not exist unless a test creates it.
    StartupFolders Folders() const { return {start.Path(), home.Path() / "Documents", home.Path(), {}}; }
    void WriteSettings(const std::string& text) const { start.Write("Tolvenar.cfg", text); }
};

TEST_F(Startup, WithoutASettingsFileEverythingTakesItsDefault) {
    // With no settings file, the random source is seeded once from the clock's Midnight value, so
    // 777 must be the only seed.
    clock.Midnight = 777;
    session.StartUp(Folders());
    EXPECT_EQ(session.ExportFormat(), sheet::ExportFormat::WordDocument);
    EXPECT_EQ(session.RollingMethod(), kMethodI);
    EXPECT_EQ(session.Options(), GeneratorOptions{});
    EXPECT_EQ(session.RulesFolder(), start.Path().string());
    EXPECT_EQ(session.ExportFolder(), home.Path().string());
    EXPECT_EQ(session.Colours(), session.DefaultColours());
    EXPECT_EQ(random.seeds, (std::vector<std::uint32_t>{777}));
    EXPECT_TRUE(session.DefaultRulesChecked());
    EXPECT_FALSE(session.RaceList().Empty()) << "the first character is rolled";
    // Start-up applies the colours once, so the host is asked to repaint them one time.
    EXPECT_EQ(host.ColourRepaints, 1);
}

TEST_F(Startup, RememberedFoldersStayWhileTheyExistAndTheDocumentsFolderIsTheFallback) {
    std::filesystem::create_directories(home.Path() / "Documents");
    // The remembered export folder does not exist and is replaced by the documents folder. The
    // remembered rules folder exists and is kept in its canonical form, which can differ from the
    // temporary path when that path runs through a link.
    WriteSettings("3\r\n" + home.Path().string() + "/gone\r\n" + home.Path().string() + "\r\n\r\n");
    session.StartUp(Folders());
    EXPECT_EQ(session.ExportFolder(), (home.Path() / "Documents").string());
    EXPECT_EQ(session.RulesFolder(), std::filesystem::canonical(home.Path()).string());
}

TEST_F(Startup, TheRememberedRulesFileIsLoadedOrQuietlyForgottenWhenGone) {
    const std::string rules = start.Write("small.Qel", test::RulesFileBytes(test::SmallRules())).string();
    // The fourth line names the rules file; the empty path lines between take their defaults.
    WriteSettings("3\r\n\r\n\r\n" + rules + "\r\n");
    session.StartUp(Folders());
    EXPECT_EQ(session.ActiveRulesPath(), rules);
    EXPECT_EQ(session.Caption(), "Tolvenar v2.10 - Small Set");

    GeneratorSession again(random, clock, host);
    std::filesystem::remove(rules);
    again.StartUp(Folders());
    EXPECT_TRUE(again.ActiveRulesPath().empty());
    // A remembered rules file that is gone is dropped with no message to the player.
    EXPECT_TRUE(host.Shown.empty());
}

TEST_F(Startup, Line24StartsWithRollForOutcomeAimedAtRaceZeroAndClassZero) {
    // Flags 24 give format 0 and method 6, which the assertion checks is roll for outcome.
    WriteSettings("24\r\n");
    session.StartUp(Folders());
    ASSERT_EQ(session.RollingMethod(), kRollForOutcome);
    // Fraction 0 draws each ability's lowest accepted total: Str 9 is the Fighter's minimum.
    random.queue.assign(6, 0.0);
    session.Reroll();
    EXPECT_EQ(session.CurrentCharacter().RolledScores, (Scores{9, 3, 3, 3, 3, 3}));
    EXPECT_EQ(session.CurrentCharacter().RaceIndex, 0);
}

// Roll for outcome is not saved as method 6. Shutting down writes method 1 (flags 1 with Html) and
// switches the session to method I.
TEST_F(Startup, ShutDownWritesTheSettingsWithRollForOutcomeStoredAsMethodOne) {
    session.StartUp(Folders());
    session.SetRollingMethod(kRollForOutcome);
    session.ChooseExportFormat(sheet::ExportFormat::Html);
    EXPECT_TRUE(session.ShutDown().Ok());
    auto written = ReadWholeFile(start.Path() / "Tolvenar.cfg");
    ASSERT_TRUE(written.Ok());
    EXPECT_EQ(written.Value(), "1\r\n" + home.Path().string() + "\r\n" + start.Path().string() +
                                   "\r\n\r\n-2147483633\r\n-2147483630\r\n-2147483630\r\nFALSE\r\n");
    EXPECT_EQ(session.RollingMethod(), kMethodI);
}

TEST_F(Startup, AShutDownThatCannotWriteReportsAndLeavesNothingBehind) {
    // The start folder does not exist, so there is nowhere to write the settings file, and
    // ShutDown must not create it.
    session.StartUp({start.Path() / "missing", home.Path() / "Documents", home.Path(), {}});
    const qel::Result<void> written = session.ShutDown();
    EXPECT_FALSE(written.Ok());
    EXPECT_FALSE(written.Error().Reason.empty());
    EXPECT_FALSE(std::filesystem::exists(start.Path() / "missing"));
}

}  // namespace
}  // namespace qel::generator
