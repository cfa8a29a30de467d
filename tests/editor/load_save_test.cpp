#include "editor/load_save.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "editor/files_state.h"
#include "editor_test_support.h"
#include "rules/file_io.h"
#include "rules/rules_writer.h"

namespace qel::editor {
namespace {

using testing::SmallRulesState;
using testing::TempFolder;
namespace fs = std::filesystem;

std::string SmallRulesBytes() {
    return BuildRulesFile(SmallRulesState().Rules).Value();
}

TEST(SaveRules, WritesTheRulesAndReadsThemBack) {
    TempFolder folder;
    EditorState saved = SmallRulesState();
    saved.Modified = true;
    ConfirmFile(saved, folder.Folder(), "small");
    ASSERT_FALSE(SaveRules(saved));
    EXPECT_FALSE(saved.Modified);
    EditorState loaded = StartEditor();
    loaded.CurrentFolder = saved.CurrentFolder;
    loaded.CurrentFileName = "small.Qel";
    ASSERT_FALSE(LoadFile(loaded, LoadOrigin::FileDialog));
    EXPECT_EQ(loaded.Rules, saved.Rules);
}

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

TEST(SaveRules, AFileThatCannotBeWrittenIsReportedAndLeftAsItWas) {
    TempFolder folder;
    folder.Write("kept.Qel", "old contents");
    EditorState state = SmallRulesState();
    state.Modified = true;
    ConfirmFile(state, folder.Folder() + "no such folder", "kept");
    std::optional<Message> message = SaveRules(state);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->Title, "Error");
    EXPECT_NE(message->Text.find("no such folder"), std::string::npos);
    EXPECT_NE(message->Text.find("The file on disk was not changed."), std::string::npos);
    EXPECT_TRUE(state.Modified);
    EXPECT_EQ(ReadWholeFile(folder.Path() / "kept.Qel").Value(), "old contents");
}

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

TEST(SaveNeedsFileChoice, UntilBothFolderAndNameAreKnown) {
    EditorState state = StartEditor();
    EXPECT_TRUE(SaveNeedsFileChoice(state));
    state.CurrentFileName = "Mine.Qel";
    EXPECT_TRUE(SaveNeedsFileChoice(state));
    state.CurrentFolder = "/tmp/";
    EXPECT_FALSE(SaveNeedsFileChoice(state));
}

TEST(LoadFile, ReplacesEverythingAndCountsAsUnchanged) {
    TempFolder folder;
    folder.Write("small.Qel", SmallRulesBytes());
    EditorState state = StartEditor();
    state.Rules.Races.resize(5);
    state.Modified = true;
    ConfirmFile(state, folder.Folder(), "small.Qel");
    ASSERT_FALSE(LoadFile(state, LoadOrigin::CommandLine));
    EXPECT_EQ(state.Rules, SmallRulesState().Rules);
    EXPECT_FALSE(state.Modified);
}

TEST(LoadFile, AVersionOneFileComesOutAsVersionTwo) {
    TempFolder folder;
    std::string bytes = SmallRulesBytes();
    bytes.replace(0, 24, "Qel System 1");
    // The race's six adjustment lines (after the line end before them) become the two index lines of version 1: raise
    // 2, lower 4.
    std::size_t end = bytes.find("Fighter\r\n");
    std::size_t adjustments = end;
    for (int line = 0; line <= 6; ++line)
        adjustments = bytes.rfind("\r\n", adjustments - 1);
    bytes.replace(adjustments + 2, end - adjustments - 2, " 2\r\n 4\r\n");
    folder.Write("old.Qel", bytes);
    EditorState state = StartEditor();
    ConfirmFile(state, folder.Folder(), "old.Qel");
    ASSERT_FALSE(LoadFile(state, LoadOrigin::FileDialog));
    EXPECT_EQ(state.Rules.Races[0].AbilityAdj, (AbilityAdjustments{0, 0, 1, 0, -1, 0}));
    ConfirmFile(state, folder.Folder(), "new");
    ASSERT_FALSE(SaveRules(state));
    EXPECT_EQ(ReadWholeFile(folder.Path() / "new.Qel").Value().substr(0, 26), "Qel Game System Format 2\r\n");
}

TEST(LoadFile, AForeignFileIsSilentFromTheCommandLineAndRefusedFromTheDialog) {
    TempFolder folder;
    folder.Write("notes.Qel", "Shopping list\r\n");
    EditorState state = SmallRulesState();
    ConfirmFile(state, folder.Folder(), "notes.Qel");
    EXPECT_FALSE(LoadFile(state, LoadOrigin::CommandLine));
    std::optional<Message> message = LoadFile(state, LoadOrigin::FileDialog);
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
    wide.replace(wide.find("Fighter\r\n") + 9, 3, " 300");  // the first minimum score of class 0
    folder.Write("wide.Qel", wide);
    for (const char* name : {"short.Qel", "wide.Qel", "absent.Qel"}) {
        EditorState state = SmallRulesState();
        state.Rules.SystemName = "held";
        state.Modified = true;
        EditorRules before = state.Rules;
        ConfirmFile(state, folder.Folder(), name);
        std::optional<Message> message = LoadFile(state, LoadOrigin::CommandLine);
        ASSERT_TRUE(message) << name;
        EXPECT_EQ(message->Title, "Error");
        EXPECT_NE(message->Text.find(name), std::string::npos);
        EXPECT_NE(message->Text.find("The rules you were editing are unchanged."), std::string::npos);
        EXPECT_EQ(state.Rules, before);
        EXPECT_TRUE(state.Modified);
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
    ConfirmFile(state, folder.Folder(), "wide.Qel");
    std::optional<Message> message = LoadFile(state, LoadOrigin::FileDialog);
    ASSERT_TRUE(message);
    EXPECT_NE(message->Text.find("line " + std::to_string(line) + ":"), std::string::npos) << message->Text;
}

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
    for (const Case& c : cases) {
        EditorState state = StartEditor();
        state.Rules.SystemName = "Being edited";
        state.CurrentFolder = "/elsewhere/";
        state.CurrentFileName = "mine.Qel";
        std::optional<Message> message = LoadNamedFile(state, folder.Folder(), c.Name, c.Origin);
        EXPECT_EQ(state.Rules.SystemName, c.Loads ? "Small rules" : "Being edited") << c.Name;
        EXPECT_EQ(state.CurrentFileName, c.Loads ? c.Name : "mine.Qel") << c.Name;
        EXPECT_EQ(state.CurrentFolder, c.Loads ? folder.Folder() : "/elsewhere/") << c.Name;
        EXPECT_EQ(message.has_value(), !c.Loads && c.Origin == LoadOrigin::FileDialog) << c.Name;
    }
}

TEST(MainWindowTitle, TheFileNameAndTheModifiedMarkBeforeTheCaption) {
    struct Case {
        const char* Folder;
        const char* Name;
        bool Modified;
        const char* Title;
    };
    const Case cases[] = {
        {"", "", false, "Qel Quillorn v2"},
        {"", "", true, "Qel Quillorn v2*"},
        {"/home/gm/", "rules.Qel", false, "rules.Qel - Qel Quillorn v2"},
        {"/home/gm/", "rules.Qel", true, "rules.Qel* - Qel Quillorn v2"},
        {"", "relative.Qel", true, "relative.Qel* - Qel Quillorn v2"},
        {"/home/gm/", "", true, "Qel Quillorn v2*"},
    };
    for (const Case& c : cases) {
        EditorState state = StartEditor();
        state.CurrentFolder = c.Folder;
        state.CurrentFileName = c.Name;
        state.SavedFile = state.CurrentFile();  // the file holds the rules last saved
        state.Modified = c.Modified;
        EXPECT_EQ(MainWindowTitle(state), c.Title);
    }
}

// Unchanged rules (loaded from small.Qel, or the empty start), then "Save As" confirms a name and
// the save fails: the name stays current, but that file does not hold the rules, so they count as
// unsaved; unless the file named is the one that holds them.
TEST(HasUnsavedWork, AFailedSaveAsLeavesItsNameCurrentAndTheRulesUnsaved) {
    struct Case {
        const char* Name;
        bool Loaded;         // small.Qel loaded first; else the empty start, refused as incomplete
        const char* Target;  // the name confirmed in the file window
        const char* Title;
    };
    const Case cases[] = {
        {"read-only file", true, "ro", "ro.Qel* - Qel Quillorn v2"},
        {"missing information", false, "new", "new.Qel* - Qel Quillorn v2"},
        {"the loaded file itself, now read-only", true, "small", "small.Qel - Qel Quillorn v2"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        fs::path loaded = folder.Write("small.Qel", SmallRulesBytes());
        fs::path readOnly = folder.Write("ro.Qel", "old contents");
        EditorState state = StartEditor();
        if (c.Loaded) {
            ASSERT_FALSE(LoadNamedFile(state, folder.Folder(), "small.Qel", LoadOrigin::FileDialog));
        }
        ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
        ASSERT_EQ(::chmod(loaded.c_str(), 0444), 0);
        ASSERT_FALSE(HasUnsavedWork(state)) << c.Name;

        ConfirmFile(state, folder.Folder(), c.Target);
        EXPECT_TRUE(SaveRules(state).has_value()) << c.Name;
        EXPECT_EQ(state.CurrentFileName, std::string(c.Target) + ".Qel") << c.Name;
        EXPECT_EQ(MainWindowTitle(state), c.Title) << c.Name;
        const bool unsaved = std::string(c.Title).find('*') != std::string::npos;
        EXPECT_EQ(HasUnsavedWork(state), unsaved) << c.Name;
        EXPECT_EQ(UnsavedChangesQuestion(state).has_value(), unsaved) << c.Name;
        EXPECT_EQ(ReadWholeFile(readOnly).Value(), "old contents") << c.Name;
    }
}

// After the failed Save As, neither undoing back to the saved rules nor a look at the title
// clears the mark; a save that succeeds, to any file, does.
TEST(HasUnsavedWork, OnlyASuccessfulSaveClearsTheMarkOfAFailedSaveAs) {
    TempFolder folder;
    folder.Write("small.Qel", SmallRulesBytes());
    fs::path readOnly = folder.Write("ro.Qel", "old contents");
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    EditorState state = StartEditor();
    ASSERT_FALSE(LoadNamedFile(state, folder.Folder(), "small.Qel", LoadOrigin::FileDialog));
    state.Rules.SystemName = "Renamed";
    CommitChange(state);
    ConfirmFile(state, folder.Folder(), "ro");
    ASSERT_TRUE(SaveRules(state).has_value());
    ASSERT_TRUE(UndoChange(state));
    EXPECT_FALSE(state.Modified);        // the rules are those of small.Qel again...
    EXPECT_TRUE(HasUnsavedWork(state));  // ...but ro.Qel, the current file, does not hold them
    ConfirmFile(state, folder.Folder(), "elsewhere");
    ASSERT_FALSE(SaveRules(state));
    EXPECT_FALSE(HasUnsavedWork(state));
    EXPECT_EQ(MainWindowTitle(state), "elsewhere.Qel - Qel Quillorn v2");
}

// The file last loaded, named by another path to the same file, still holds the rules.
TEST(HasUnsavedWork, TheSameFileByAnotherPathHoldsTheRules) {
    TempFolder folder;
    folder.Write("small.Qel", SmallRulesBytes());
    EditorState state = StartEditor();
    ASSERT_FALSE(LoadNamedFile(state, folder.Folder(), "small.Qel", LoadOrigin::FileDialog));
    state.CurrentFolder = folder.Folder() + "./";
    EXPECT_FALSE(HasUnsavedWork(state));
    state.CurrentFileName = "other.Qel";
    EXPECT_TRUE(HasUnsavedWork(state));
}

TEST(StartNewRules, StartsOverAsAtStartUp) {
    TempFolder folder;
    folder.Write("small.Qel", SmallRulesBytes());
    EditorState state = StartEditor();
    ASSERT_FALSE(LoadNamedFile(state, folder.Folder(), "small.Qel", LoadOrigin::FileDialog));
    state.Rules.Names.AbilityNames[0] = "Might";
    state.Rules.Tables.IntRows[0] = 9;
    state.Rules.WhichDex = 4;
    CommitChange(state);
    ASSERT_TRUE(state.History.CanUndo());
    StartNewRules(state);
    const EditorState started = StartEditor();
    EXPECT_EQ(state.Rules, started.Rules);
    EXPECT_EQ(state.Rules.Names.AbilityNames[0], "Str");
    EXPECT_EQ(state.Rules.RaceCount(), 0);
    EXPECT_EQ(state.CurrentFile(), "");
    EXPECT_TRUE(SaveNeedsFileChoice(state));
    EXPECT_FALSE(state.History.CanUndo());
    EXPECT_FALSE(state.History.CanRedo());
    EXPECT_FALSE(HasUnsavedWork(state));
    EXPECT_EQ(MainWindowTitle(state), "Qel Quillorn v2");
    // Whatever is done next is measured from the empty start: undoing it leaves nothing to save.
    state.Rules.SystemName = "Fresh";
    CommitChange(state);
    EXPECT_TRUE(HasUnsavedWork(state));
    ASSERT_TRUE(UndoChange(state));
    EXPECT_FALSE(HasUnsavedWork(state));
}

TEST(UnsavedChangesQuestion, OnlyWhenSomethingChanged) {
    EditorState state = StartEditor();
    EXPECT_FALSE(UnsavedChangesQuestion(state));
    state.Modified = true;
    std::optional<Message> question = UnsavedChangesQuestion(state);
    ASSERT_TRUE(question);
    EXPECT_EQ(question->Buttons, MessageButtons::YesNoCancel);
}

}  // namespace
}  // namespace qel::editor
