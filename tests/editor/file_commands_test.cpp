// Quillorn's file workflows without a window: a scripted host answers the questions and the file
// window, and records what it was asked.
#include "editor/file_commands.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "editor_test_support.h"
#include "rules/file_io.h"

namespace qel::editor {
namespace {

using testing::SmallRulesBytes;
using testing::SmallRulesState;
using testing::TempFolder;

// Answers from two queues and logs everything it is asked. Every message text goes to Asked, every
// file-window mode to Modes, and the last recent list handed over to Kept. When Answers runs out
// it answers Ok.
class ScriptedHost : public EditorHost {
  public:
    MessageAnswer Ask(const Message& message) override {
        Asked.push_back(message.Text);
        if (Answers.empty())
            return MessageAnswer::Ok;
        MessageAnswer answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
    std::optional<std::string> ChooseFile(FileDialogMode mode) override {
        Modes.push_back(mode);
        // An empty queue and a queued nullopt both mean the user cancelled the file window.
        std::optional<std::string> chosen = Chosen.empty() ? std::nullopt : Chosen.front();
        if (!Chosen.empty())
            Chosen.pop_front();
        return chosen;
    }
    void RecentFilesChanged(const RecentFiles& recent) override { Kept = recent.Paths(); }

    std::deque<MessageAnswer> Answers;
    std::deque<std::optional<std::string>> Chosen;  // nothing: the user cancels the file window
    std::vector<std::string> Asked;
    std::vector<FileDialogMode> Modes;
    std::vector<std::string> Kept;  // the recent files as last handed over
};

// Members are built in declaration order, so State, Recent and Host exist before Files is
// constructed from them. Moving Files above them would hand it unbuilt members.
struct Workflow {
    EditorState State = SmallRulesState();
    RecentFiles Recent;
    ScriptedHost Host;
    FileCommands Files{State, Recent, Host};
};

// The exact text the unsaved-changes question must carry, checked against Asked.
const char kUnsavedQuestion[] = "The rules have changed since they were last saved. Do you want to save the changes?";

// The first save has no named file and opens the Save window, which is cancelled, so nothing is
// written. The second save picks a path, writes the small rules and lists the path as recent. The
// third save writes to the named file without a window, so only two Save modes are logged and no
// question is asked.
TEST(FileCommands, SaveRulesAsksForAFileOnlyWhileNoneIsNamed) {
    TempFolder folder;
    Workflow work;
    work.Host.Chosen = {std::nullopt};
    EXPECT_FALSE(work.Files.SaveRules());
    EXPECT_TRUE(work.State.CurrentFile().empty());

    const std::string path = folder.Folder() + "small.Qel";
    work.Host.Chosen = {path};
    ASSERT_TRUE(work.Files.SaveRules());
    EXPECT_EQ(work.State.CurrentFile(), path);
    EXPECT_EQ(ReadWholeFile(path).Value(), SmallRulesBytes());
    EXPECT_EQ(work.Host.Kept, std::vector<std::string>{path});

    ASSERT_TRUE(work.Files.SaveRules());
    EXPECT_EQ(work.Host.Modes, (std::vector<FileDialogMode>{FileDialogMode::Save, FileDialogMode::Save}));
    EXPECT_TRUE(work.Host.Asked.empty());
}

// Save As with empty rules. The window names new.Qel, and the checks then refuse the rules in one
// message listing every missing part, each sentence followed by a space. The name is kept, no file
// is written and the recent list is never handed over.
TEST(FileCommands, ARefusedSaveAsStillNamesTheFile) {
    TempFolder folder;
    Workflow work;
    work.State = StartEditor();  // no name, no race, no class
    work.Host.Chosen = {folder.Folder() + "new.Qel"};
    work.Files.SaveAs();
    ASSERT_EQ(work.Host.Asked.size(), 1U);
    EXPECT_EQ(work.Host.Asked[0],
              "You need a name for this system. You need at least 1 race. You need at least 1 class. ");
    EXPECT_EQ(work.State.CurrentFileName(), "new.Qel");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "new.Qel"));
    EXPECT_TRUE(work.Host.Kept.empty());
}

// Named is true means a Yes answer saves straight to kept.Qel. Named is false means Yes opens the
// file window, which the queued nullopt cancels. The mark is cleared only when the file was
// written.
TEST(FileCommands, MayDiscardChangesFollowsTheAnswer) {
    struct Case {
        const char* What;
        MessageAnswer Answer;
        bool Named;  // a file is named, so Yes saves without the file window
        bool MayGoOn;
        bool Written;
    };
    const Case cases[] = {
        {"cancel", MessageAnswer::Cancel, true, false, false},
        {"no", MessageAnswer::No, true, true, false},
        {"yes", MessageAnswer::Yes, true, true, true},
        {"yes, then cancel the file window", MessageAnswer::Yes, false, false, false},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        Workflow work;
        // Before any change there is nothing to lose, so no question is asked; Asked later holds
        // exactly one entry.
        EXPECT_TRUE(work.Files.MayDiscardChanges()) << "nothing changed yet";
        work.State.Rules.SystemName = "Changed";
        work.State.CommitChange();
        if (c.Named)
            work.State.NameCurrentFile(folder.Folder(), "kept.Qel");
        work.Host.Answers = {c.Answer};
        // Only the unnamed Yes case reaches the file window; in the other cases this cancel stays
        // unused.
        work.Host.Chosen = {std::nullopt};
        EXPECT_EQ(work.Files.MayDiscardChanges(), c.MayGoOn) << c.What;
        EXPECT_EQ(work.Host.Asked, std::vector<std::string>{kUnsavedQuestion}) << c.What;
        EXPECT_EQ(std::filesystem::exists(folder.Path() / "kept.Qel"), c.Written) << c.What;
        EXPECT_EQ(work.State.Modified(), !c.Written) << c.What;
    }
}

// The first LoadRules answers No to the unsaved question, picks notes.Qel and acknowledges the
// format message. The rules, the named file and the recent list stay as they were. The second call
// loads small.Qel and takes over its rules, path and recent entry.
TEST(FileCommands, AFailedLoadKeepsTheRulesTheFileAndTheRecentFiles) {
    TempFolder folder;
    folder.Write("notes.Qel", "Shopping list\r\n");
    folder.Write("small.Qel", SmallRulesBytes());
    Workflow work;
    work.State = StartEditor();
    work.State.NameCurrentFile("/elsewhere/", "mine.Qel");  // which does not hold the rules
    work.Host.Answers = {MessageAnswer::No, MessageAnswer::Ok, MessageAnswer::No};
    work.Host.Chosen = {folder.Folder() + "notes.Qel", folder.Folder() + "small.Qel"};
    // True after a file was picked, even one that failed to load. False only when the window is
    // cancelled, as at the end of this test.
    EXPECT_TRUE(work.Files.LoadRules());
    EXPECT_EQ(work.Host.Asked,
              (std::vector<std::string>{kUnsavedQuestion, "The format of this file is not recognised."}));
    EXPECT_EQ(work.State.CurrentFile(), "/elsewhere/mine.Qel");
    EXPECT_EQ(work.State.Rules, StartEditor().Rules);
    EXPECT_TRUE(work.Host.Kept.empty());

    EXPECT_TRUE(work.Files.LoadRules());
    EXPECT_EQ(work.State.Rules, SmallRulesState().Rules);
    EXPECT_EQ(work.State.CurrentFile(), folder.Folder() + "small.Qel");
    EXPECT_EQ(work.Host.Kept, std::vector<std::string>{folder.Folder() + "small.Qel"});
    work.Host.Chosen = {std::nullopt};
    EXPECT_FALSE(work.Files.LoadRules()) << "cancelled: nothing to show again";
}

TEST(FileCommands, ARecentFileThatIsGoneIsDroppedOnceTheUserIsTold) {
    TempFolder folder;
    const std::string gone = folder.Folder() + "gone.Qel";
    // A file holding only a header line. It exists but cannot be opened, so it produces a message
    // without being dropped from the list.
    const std::string broken = folder.Write("broken.Qel", "Qel Game System Format 2\r\n").string();
    Workflow work;
    work.Recent.Add(gone);
    work.Recent.Add(broken);
    EXPECT_TRUE(work.Files.OpenRecent(broken));
    EXPECT_EQ(work.Host.Asked.size(), 1U);
    // Opening a file that exists leaves the list alone, so it is never handed to the host.
    EXPECT_TRUE(work.Host.Kept.empty()) << "a file that is there stays listed";
    EXPECT_TRUE(work.Files.OpenRecent(gone));
    EXPECT_EQ(work.Host.Asked.size(), 2U);
    // The missing file produces a second message, and the list then handed over keeps only the
    // broken file.
    EXPECT_EQ(work.Host.Kept, std::vector<std::string>{broken});
}

// A folder argument only sets the current folder. A file of another format is passed over without
// any question and without naming a file. A rules file is loaded and added to the recent list.
TEST(FileCommands, TheCommandLineNamesAFolderLoadsAFileAndPassesOverAForeignOne) {
    TempFolder folder;
    folder.Write("small.Qel", SmallRulesBytes());
    folder.Write("notes.Qel", "Shopping list\r\n");
    Workflow work;
    work.Files.OpenCommandLine(folder.Folder());
    EXPECT_EQ(work.State.CurrentFolder(), folder.Folder());
    EXPECT_TRUE(work.State.CurrentFileName().empty());

    Workflow foreign;
    foreign.Files.OpenCommandLine(folder.Folder() + "notes.Qel");
    EXPECT_TRUE(foreign.Host.Asked.empty());
    EXPECT_TRUE(foreign.State.CurrentFile().empty());
    EXPECT_TRUE(foreign.Host.Kept.empty());

    Workflow loaded;
    // A started editor, so that a successful load visibly replaces the rules with the small ones.
    loaded.State = StartEditor();
    loaded.Files.OpenCommandLine(folder.Folder() + "small.Qel");
    EXPECT_EQ(loaded.State.Rules, SmallRulesState().Rules);
    EXPECT_EQ(loaded.Host.Kept, std::vector<std::string>{folder.Folder() + "small.Qel"});
}

}  // namespace
}  // namespace qel::editor
