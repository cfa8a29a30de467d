// Quillorn's files as the file system may present them: a named pipe where a rules file is
// expected, and rules saved through a link or onto a read-only file. (The file window's look at a
// pipe or a huge file is the rules library's preview, tested there.) And a writable file in a
// folder that refuses a replace, saved in place.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "editor/load_save.h"
#include "editor_test_support.h"
#include "file_system_checks.h"
#include "rules/file_io.h"
#include "rules/rules_writer.h"

namespace qel::editor {
namespace {

namespace fs = std::filesystem;
using testing::ConfirmFile;
using testing::SmallRulesState;
using testing::TempFolder;

// What `quillorn FILE` does with a named pipe: refuses it at once, naming why, and keeps the rules.
TEST(PipesAndLinks, LoadingANamedPipeIsRefusedAtOnceAndTheRulesStay) {
    TempFolder folder;
    qel::test::MakeNamedPipe(folder.Path() / "pipe.Qel");
    for (LoadOrigin origin : {LoadOrigin::CommandLine, LoadOrigin::FileDialog}) {
        EditorState state = SmallRulesState();
        const EditorRules before = state.Rules;
        auto message = qel::test::FinishesPromptly(
            folder.Path() / "pipe.Qel", [&] { return LoadNamedFile(state, folder.Folder(), "pipe.Qel", origin); });
        ASSERT_TRUE(message.has_value()) << "the named pipe held the editor up";
        ASSERT_TRUE(message->has_value());
        EXPECT_NE((*message)->Text.find("not a regular file"), std::string::npos) << (*message)->Text;
        EXPECT_EQ(state.Rules, before);
    }
}

TEST(PipesAndLinks, RulesAreSavedThroughALinkAndARealFileReadOnlyIsKept) {
    TempFolder folder;
    fs::create_directories(folder.Path() / "shared");
    fs::path real = folder.Write("shared/rules.Qel", "old contents");
    fs::create_symlink("shared/rules.Qel", folder.Path() / "linked.Qel");
    EditorState state = SmallRulesState();
    ConfirmFile(state, folder.Folder(), "linked.Qel");
    EXPECT_EQ(SaveRules(state), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(folder.Path() / "linked.Qel"));
    EXPECT_EQ(ReadWholeFile(real).Value(), BuildRulesFile(state.Rules).Value());

    ASSERT_EQ(::chmod(real.c_str(), 0444), 0);
    state.Rules.SystemName = "Changed";
    state.MarkModified();
    std::optional<Message> refused = SaveRules(state);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->Text, "Could not save the rules to " + folder.Folder() +
                                 "linked.Qel: the file is read-only. The file on disk was not changed.");
    EXPECT_TRUE(state.Modified());
    EXPECT_EQ(ReadWholeFile(real).Value().find("Changed"), std::string::npos);
    EXPECT_EQ(qel::test::SaveTemporaries(folder.Path() / "shared"), std::vector<std::string>{});
}

// A rules file the user may write, in a folder that is not theirs: saved in place, as trusted
// editors save it, keeping its owner and mode. Saved as another user in a child.
TEST(PipesAndLinks, AWritableFileInAFolderThatRefusesAReplaceIsSavedInPlace) {
    if (!qel::test::RunningAsRoot())
        GTEST_SKIP() << "needs root to make a folder of another user and to become another user";
    TempFolder folder;
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
    const fs::path file = folder.Write("shared.Qel", "old contents");
    ASSERT_EQ(::chown(file.c_str(), qel::test::kOtherUser, qel::test::kOtherGroup), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
    EditorState state = SmallRulesState();
    ConfirmFile(state, folder.Folder(), "shared.Qel");
    state.MarkModified();
    qel::test::ChildReport report = qel::test::RunInChild([&]() -> std::string {
        if (auto failure = qel::test::BecomeUnprivilegedUser())
            return *failure;
        std::optional<Message> refused = SaveRules(state);
        if (refused)
            return refused->Text;
        return state.Modified() ? "still marked changed" : "";
    });
    if (report.Skipped)
        GTEST_SKIP() << report.Text;
    EXPECT_EQ(report.Text, "");
    EXPECT_EQ(ReadWholeFile(file).Value(), BuildRulesFile(state.Rules).Value());
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, qel::test::kOtherUser);
    EXPECT_EQ(status.st_mode & 07777, 0666u);
    EXPECT_EQ(qel::test::SaveTemporaries(folder.Path()), std::vector<std::string>{});
}

}  // namespace
}  // namespace qel::editor
