// The export command as the session runs it for the main window and for qel: what the session
// hands to the writers, and what of the outcome it keeps.
#include <filesystem>

#include "rules/file_io.h"
#include "session_fixture.h"

namespace qel::generator {
namespace {

// Both lists are compared by item value, and value 0 is the first built-in race and the first
// built-in class.
constexpr int kHuman = 0, kFighter = 0;

// Each test starts with a character whose race and class are both selected, with exports going to
// a fresh folder.
class SessionExport : public test::SessionTest {
  protected:
    test::TempFolder folder;

    void SetUp() override {
        // These first scores are rolled before either list is filled, so both selections below
        // rely on them.
        StartWith({12, 9, 14, 10, 11, 8});
        session.SelectRace(PositionOf(session.RaceList(), kHuman));
        session.SelectClass(PositionOf(session.ClassList(), kFighter));
        session.SetExportFolder(folder.Path().string());
    }
    // A file that cannot be read comes back empty, so a missing export compares like an empty one.
    std::string Written(const std::string& name) const {
        auto read = ReadWholeFile(folder.Path() / name);
        return read.Ok() ? read.Value() : std::string();
    }
};

TEST_F(SessionExport, TheFileIsWrittenInTheChosenFormatAndTheOutcomeIsKept) {
    session.ChooseExportFormat(sheet::ExportFormat::Html);
    const Message report = session.ExportCharacter("Maren");
    // The session joins folder and file with its own "/" and gives Html files the ".htm"
    // extension.
    const std::string path = folder.Path().string() + "/Maren.htm";
    EXPECT_EQ(report.Text, "Character saved as " + path);
    EXPECT_EQ(report.Title, "Export successful");
    EXPECT_TRUE(session.ExportSucceeded());
    EXPECT_EQ(session.LastExportPath(), path);
    // The folder is stored with a trailing separator, so callers must not add another one.
    EXPECT_EQ(session.ExportFolder(), folder.Path().string() + "/") << "the folder keeps its separator";
    // A successful export also stores the name and class into the current character.
    EXPECT_EQ(session.CurrentCharacter().Name, "Maren");
    EXPECT_EQ(session.CurrentCharacter().ClassIndex, kFighter);
    EXPECT_EQ(Written("Maren.htm").substr(0, 6), "<HTML>");
}

// Each option is checked by exporting the same character twice, once with the option off and once
// with it on, and expecting different bytes.
TEST_F(SessionExport, EachOptionReachesTheWriter) {
    struct Case {
        const char* option;
        sheet::ExportFormat format;
        // Pointer to the session setter that turns this case's option on or off.
        void (GeneratorSession::*set)(bool);
    };
    for (const Case& c : {Case{"monospace", sheet::ExportFormat::Html, &GeneratorSession::SetMonospace},
                          Case{"add languages", sheet::ExportFormat::PlainText, &GeneratorSession::SetAddLanguages}}) {
        session.ChooseExportFormat(c.format);
        session.ExportCharacter("Maren");
        // Cutting off the folder and its separator leaves the file name that Written expects.
        const std::string without = Written(session.LastExportPath().substr(folder.Path().string().size() + 1));
        (session.*c.set)(true);
        session.ExportCharacter("Maren");
        const std::string with = Written(session.LastExportPath().substr(folder.Path().string().size() + 1));
        (session.*c.set)(false);
        ASSERT_FALSE(without.empty()) << c.option;
        EXPECT_NE(without, with) << c.option;
    }
}

// A refused export must leave the character, the folder and the last outcome exactly as the
// earlier good export left them.
TEST_F(SessionExport, AMissingNameOrClassChangesNothing) {
    session.ExportCharacter("Maren");
    const Character before = session.CurrentCharacter();
    const std::string folderBefore = session.ExportFolder();

    EXPECT_EQ(session.ExportCharacter("").Text, "Choose a name.");
    // Str 6 is below the Fighter's minimum, so the reroll leaves no class selected.
    random.Scores({6, 12, 12, 12, 12, 12});  // Str 6: no Fighter, so the class list loses its selection
    session.RollMethod1();
    ASSERT_EQ(session.ClassList().Selected(), -1);
    const Character unselected = session.CurrentCharacter();
    EXPECT_EQ(session.ExportCharacter("Other").Text, "Choose a class.");
    EXPECT_EQ(session.CurrentCharacter(), unselected);
    EXPECT_EQ(unselected.Name, before.Name);
    EXPECT_EQ(session.ExportFolder(), folderBefore);
    // With no format chosen, the default export gives ".doc", the file written at the start of
    // this test.
    EXPECT_EQ(session.LastExportPath(), folder.Path().string() + "/Maren.doc");
    EXPECT_TRUE(session.ExportSucceeded()) << "the last export's outcome stays";
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Other.doc"));
}

// A folder that does not exist fails the write, yet the path that was tried is still recorded and
// quoted back in the report.
TEST_F(SessionExport, AFolderThatIsGoneFailsAndSaysWhere) {
    session.SetExportFolder((folder.Path() / "gone").string());
    const Message report = session.ExportCharacter("Maren");
    EXPECT_EQ(report.Title, "Export unsuccessful");
    EXPECT_TRUE(report.Beep);
    EXPECT_FALSE(session.ExportSucceeded());
    EXPECT_EQ(session.LastExportPath(), (folder.Path() / "gone").string() + "/Maren.doc");
    EXPECT_EQ(report.Text, "Could not write to " + session.LastExportPath());
}

}  // namespace
}  // namespace qel::generator
