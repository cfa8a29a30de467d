/*
 * Tests for loading and saving a rules file from the editor. SaveRules writes the rules to the
 * file chosen with ConfirmFile and clears the changed mark. LoadNamedFile replaces the rules and
 * makes the loaded file current. Both report a failure as a Message and leave the rules, the mark
 * and the file on disk as they were. A load from the dialog reports every failure, but a load from
 * the command line stays silent over a file whose format is not recognised. A version 1 file loads
 * and saves back as version 2.
 */
#include "editor/load_save.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "editor_test_support.h"
#include "rules/file_io.h"
#include "rules/rules_writer.h"

namespace qel::editor {
namespace {

using testing::ConfirmFile;
using testing::SmallRulesBytes;
using testing::SmallRulesState;
using testing::TempFolder;

// This is a round trip. The saved file, read back through the dialog path, must give rules equal
// to those saved, and saving must clear the mark set just before.
TEST(SaveRules, WritesTheRulesAndReadsThemBack) {
    TempFolder folder;
    EditorState saved = SmallRulesState();
    saved.MarkModified();
    ConfirmFile(saved, folder.Folder(), "small");
    ASSERT_FALSE(SaveRules(saved));
    EXPECT_FALSE(saved.Modified());
    EditorState loaded = StartEditor();
    ASSERT_FALSE(LoadNamedFile(loaded, saved.CurrentFolder(), "small.Qel", LoadOrigin::FileDialog));
    EXPECT_EQ(loaded.Rules, saved.Rules);
}

// A fresh editor has no name, no race and no class, so all three sentences come in one message,
// each followed by a space, and no file is created.
TEST(SaveRules, NothingToSaveGivesOneMessageWithEverySentence) {
    TempFolder folder;
    EditorState state = StartEditor();
    ConfirmFile(state, folder.Folder(), "empty");
    std::optional<Message> message = SaveRules(state);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->Text, "You need a name for this system. You need at least 1 race. You need at least 1 class. ");
    EXPECT_EQ(message->Title, "Not enough information");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "empty.Qel"));
}

// The save is aimed under a folder name that does not exist. The real kept.Qel must keep its old
// bytes, and the rules stay marked as changed because nothing was written.
TEST(SaveRules, AFileThatCannotBeWrittenIsReportedAndLeftAsItWas) {
    TempFolder folder;
    folder.Write("kept.Qel", "old contents");
    EditorState state = SmallRulesState();
    state.MarkModified();
    ConfirmFile(state, folder.Folder() + "no such folder", "kept");
    std::optional<Message> message = SaveRules(state);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->Title, "Error");
    EXPECT_NE(message->Text.find("no such folder"), std::string::npos);
    EXPECT_NE(message->Text.find("The file on disk was not changed."), std::string::npos);
    EXPECT_TRUE(state.Modified());
    EXPECT_EQ(ReadWholeFile(folder.Path() / "kept.Qel").Value(), "old contents");
}

// A name holding bytes the format cannot store is refused before anything is written, and the
// message quotes the character as it stands.
TEST(SaveRules, ACharacterTheFileCannotHoldIsRefused) {
    TempFolder folder;
    EditorState state = SmallRulesState();
    state.Rules.SystemName = "Runes \xe1\x9a\xa0";
    ConfirmFile(state, folder.Folder(), "runes");
    std::optional<Message> message = SaveRules(state);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->Title, "Error");
    EXPECT_EQ(message->Text,
              "The rules cannot be saved: the name of the rules holds the character \"\xe1\x9a\xa0\", which a rules "
              "file cannot store. The file on disk was not changed.");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "runes.Qel"));
}

// A folder alone or a file name alone still needs the file dialog; only both together let Save
// write without asking.
TEST(SaveNeedsFileChoice, UntilBothFolderAndNameAreKnown) {
    EditorState state = StartEditor();
    EXPECT_TRUE(SaveNeedsFileChoice(state));
    state.NameCurrentFile("", "Mine.Qel");
    EXPECT_TRUE(SaveNeedsFileChoice(state));
    state.NameCurrentFile("/tmp/", "");
    EXPECT_TRUE(SaveNeedsFileChoice(state));
    state.NameCurrentFile("/tmp/", "Mine.Qel");
    EXPECT_FALSE(SaveNeedsFileChoice(state));
}

// Loading over five blank races with the mark set must leave exactly the file's rules and no mark,
// so a freshly loaded file counts as unchanged.
TEST(LoadFile, ReplacesEverythingAndCountsAsUnchanged) {
    TempFolder folder;
    folder.Write("small.Qel", SmallRulesBytes());
    EditorState state = StartEditor();
    state.Rules.Races.resize(5);
    state.MarkModified();
    ASSERT_FALSE(LoadNamedFile(state, folder.Folder(), "small.Qel", LoadOrigin::CommandLine));
    EXPECT_EQ(state.Rules, SmallRulesState().Rules);
    EXPECT_FALSE(state.Modified());
}

TEST(LoadFile, AVersionOneFileComesOutAsVersionTwo) {
    TempFolder folder;
    std::string bytes = SmallRulesBytes();
    // The first 24 characters, which are the version 2 header text, become the version 1 header,
    // and the line end after them stays.
    bytes.replace(0, 24, "Qel System 1");
    // The race's six adjustment lines (after the line end before them) become the two index lines of version 1: raise
    // 2, lower 4.
    std::size_t end = bytes.find("Fighter\r\n");
    std::size_t adjustments = end;
    // This takes seven steps back from the start of the Fighter line. The first step finds the
    // line end just before it, and six more pass the six adjustment lines, leaving the position on
    // the line end before them.
    for (int line = 0; line <= 6; ++line)
        adjustments = bytes.rfind("\r\n", adjustments - 1);
    // Everything from just after that line end up to the Fighter line becomes two lines, which
    // load as +1 on ability 2 and -1 on ability 4.
    bytes.replace(adjustments + 2, end - adjustments - 2, " 2\r\n 4\r\n");
    folder.Write("old.Qel", bytes);
    EditorState state = StartEditor();
    ASSERT_FALSE(LoadNamedFile(state, folder.Folder(), "old.Qel", LoadOrigin::FileDialog));
    EXPECT_EQ(state.Rules.Races[0].AbilityAdj, (AbilityAdjustments{0, 0, 1, 0, -1, 0}));
    ConfirmFile(state, folder.Folder(), "new");
    ASSERT_FALSE(SaveRules(state));
    // Saving again writes the version 2 header; its 24 characters plus the line end make the 26
    // compared.
    EXPECT_EQ(ReadWholeFile(folder.Path() / "new.Qel").Value().substr(0, 26), "Qel Game System Format 2\r\n");
}

// A text that is not a rules file gives no message from the command line but a plain error from
// the dialog, and in both cases the rules stay.
TEST(LoadFile, AForeignFileIsSilentFromTheCommandLineAndRefusedFromTheDialog) {
    TempFolder folder;
    folder.Write("notes.Qel", "Shopping list\r\n");
    EditorState state = SmallRulesState();
    EXPECT_FALSE(LoadNamedFile(state, folder.Folder(), "notes.Qel", LoadOrigin::CommandLine));
    std::optional<Message> message = LoadNamedFile(state, folder.Folder(), "notes.Qel", LoadOrigin::FileDialog);
    ASSERT_TRUE(message);
    EXPECT_EQ(*message,
              (Message{"The format of this file is not recognised.", "Error", MessageButtons::Ok, false, ""}));
    EXPECT_EQ(state.Rules, SmallRulesState().Rules);
}

TEST(LoadFile, ABrokenFileIsRefusedNamingTheLineAndTheRulesStay) {
    TempFolder folder;
    std::string bytes = SmallRulesBytes();
    folder.Write("short.Qel", bytes.substr(0, bytes.size() / 2));
    std::string wide = bytes;
    // Nine characters past the start of "Fighter\r\n" is the next line, and its first three
    // characters become 300, a value the reader must refuse.
    wide.replace(wide.find("Fighter\r\n") + 9, 3, " 300");  // the first minimum score of class 0
    folder.Write("wide.Qel", wide);
    // A half-length file, an out-of-range value and a missing file each fail even from the command
    // line. Each message names the file, and the rules and the mark are kept.
    for (const char* name : {"short.Qel", "wide.Qel", "absent.Qel"}) {
        EditorState state = SmallRulesState();
        state.Rules.SystemName = "held";
        state.MarkModified();
        EditorRules before = state.Rules;
        std::optional<Message> message = LoadNamedFile(state, folder.Folder(), name, LoadOrigin::CommandLine);
        ASSERT_TRUE(message) << name;
        EXPECT_EQ(message->Title, "Error");
        EXPECT_NE(message->Text.find(name), std::string::npos);
        EXPECT_NE(message->Text.find("The rules you were editing are unchanged."), std::string::npos);
        EXPECT_EQ(state.Rules, before);
        EXPECT_TRUE(state.Modified());
    }
}

TEST(LoadFile, TheMessageNamesTheLine) {
    TempFolder folder;
    std::string bytes = SmallRulesBytes();
    std::size_t at = bytes.find("Fighter\r\n") + 9;
    bytes.replace(at, 3, " 300");
    int line = 1 + static_cast<int>(std::count(bytes.begin(), bytes.begin() + static_cast<long>(at), '\n'));
    folder.Write("wide.Qel", bytes);
    EditorState state = StartEditor();
    std::optional<Message> message = LoadNamedFile(state, folder.Folder(), "wide.Qel", LoadOrigin::FileDialog);
    ASSERT_TRUE(message);
    EXPECT_NE(message->Text.find("line " + std::to_string(line) + ":"), std::string::npos) << message->Text;
}

// Each case pairs a file and an origin with whether it loads. Only a successful load takes over
// the current folder and file name, and only a failure from the dialog returns a message.
TEST(LoadNamedFile, TheLoadedFileBecomesCurrentAndAFailedOneLeavesTheFileInForce) {
    TempFolder folder;
    folder.Write("small.Qel", SmallRulesBytes());
    folder.Write("notes.Qel", "Shopping list\r\n");
    std::string bytes = SmallRulesBytes();
    folder.Write("short.Qel", bytes.substr(0, bytes.size() / 2));
    struct Case {
        const char* Name;
        LoadOrigin Origin;
        bool Loads;
    };
    const Case cases[] = {
        {"small.Qel", LoadOrigin::FileDialog, true},  {"small.Qel", LoadOrigin::CommandLine, true},
        {"short.Qel", LoadOrigin::FileDialog, false}, {"absent.Qel", LoadOrigin::FileDialog, false},
        {"notes.Qel", LoadOrigin::FileDialog, false}, {"notes.Qel", LoadOrigin::CommandLine, false},
    };
    // Each case starts from its own editor naming a different current file, so a failed load can
    // be seen to leave that name in force.
    for (const Case& c : cases) {
        EditorState state = StartEditor();
        state.Rules.SystemName = "Being edited";
        state.NameCurrentFile("/elsewhere/", "mine.Qel");
        std::optional<Message> message = LoadNamedFile(state, folder.Folder(), c.Name, c.Origin);
        EXPECT_EQ(state.Rules.SystemName, c.Loads ? "Small rules" : "Being edited") << c.Name;
        EXPECT_EQ(state.CurrentFileName(), c.Loads ? c.Name : "mine.Qel") << c.Name;
        EXPECT_EQ(state.CurrentFolder(), c.Loads ? folder.Folder() : "/elsewhere/") << c.Name;
        EXPECT_EQ(message.has_value(), !c.Loads && c.Origin == LoadOrigin::FileDialog) << c.Name;
    }
}

}  // namespace
}  // namespace qel::editor
