// The title's modified mark, the question before unsaved work is lost, and File > New.
#include "editor/load_save.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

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
namespace fs = std::filesystem;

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
        state.NameCurrentFile(c.Folder, c.Name);
        state.MarkSaved();  // the file holds the rules last saved
        if (c.Modified)
            state.MarkModified();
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
        EXPECT_EQ(state.CurrentFileName(), std::string(c.Target) + ".Qel") << c.Name;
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
    state.CommitChange();
    ConfirmFile(state, folder.Folder(), "ro");
    ASSERT_TRUE(SaveRules(state).has_value());
    ASSERT_TRUE(state.Undo());
    EXPECT_FALSE(state.Modified());      // the rules are those of small.Qel again...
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
    state.NameCurrentFile(folder.Folder() + "./", "small.Qel");
    EXPECT_FALSE(HasUnsavedWork(state));
    state.NameCurrentFile(folder.Folder() + "./", "other.Qel");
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
    state.CommitChange();
    ASSERT_TRUE(state.CanUndo());
    state.StartNewRules();
    const EditorState started = StartEditor();
    EXPECT_EQ(state.Rules, started.Rules);
    EXPECT_EQ(state.Rules.Names.AbilityNames[0], "Str");
    EXPECT_EQ(state.Rules.RaceCount(), 0);
    EXPECT_EQ(state.CurrentFile(), "");
    EXPECT_TRUE(SaveNeedsFileChoice(state));
    EXPECT_FALSE(state.CanUndo());
    EXPECT_FALSE(state.CanRedo());
    EXPECT_FALSE(HasUnsavedWork(state));
    EXPECT_EQ(MainWindowTitle(state), "Qel Quillorn v2");
    // Whatever is done next is measured from the empty start: undoing it leaves nothing to save.
    state.Rules.SystemName = "Fresh";
    state.CommitChange();
    EXPECT_TRUE(HasUnsavedWork(state));
    ASSERT_TRUE(state.Undo());
    EXPECT_FALSE(HasUnsavedWork(state));
}

TEST(UnsavedChangesQuestion, OnlyWhenSomethingChanged) {
    EditorState state = StartEditor();
    EXPECT_FALSE(UnsavedChangesQuestion(state));
    state.MarkModified();
    std::optional<Message> question = UnsavedChangesQuestion(state);
    ASSERT_TRUE(question);
    EXPECT_EQ(question->Buttons, MessageButtons::YesNoCancel);
}

}  // namespace
}  // namespace qel::editor
