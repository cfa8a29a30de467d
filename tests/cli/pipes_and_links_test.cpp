// qel given files that are not plain files: a named pipe is refused at once by every command that
// reads rules, exports go through a link or keep a read-only file, and a link another user
// planted in a shared folder is not followed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file_system_checks.h"
#include "qel_run.h"
#include "rules_fixtures.h"

namespace qel::cli {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kMaren = {"--scores", "18,9,13,10,11,9", "--race", "dwarf",  "--class",
                                         "Fighter",  "--name",          "Maren",  "--seed", "7"};

TEST(QelPipesAndLinks, EveryCommandThatReadsRulesRefusesANamedPipeAtOnce) {
    test::TempFolder folder;
    const std::string pipe = (folder.Path() / "pipe.Qel").string();
    test::MakeNamedPipe(pipe);
    const std::string out = (folder.Path() / "out.Qel").string();
    std::vector<std::string> sheet = {"sheet", "--rules", pipe, "--out", folder.Path().string()};
    sheet.insert(sheet.end(), kMaren.begin(), kMaren.end());
    const std::vector<std::vector<std::string>> commands = {
        {"check", pipe},        {"check", "--editor", pipe}, {"dump", pipe}, {"dump", "--editor", pipe},
        {"convert", pipe, out}, {"roll", "--rules", pipe},   sheet,
    };
    for (const auto& args : commands) {
        auto run = test::FinishesPromptly(pipe, [&] { return Qel(args); });
        ASSERT_TRUE(run.has_value()) << args[0] << " waited on the named pipe";
        EXPECT_EQ(run->exit, kExitRefused) << args[0];
        EXPECT_NE(run->err.find("not a regular file"), std::string::npos) << args[0] << ": " << run->err;
        EXPECT_FALSE(fs::exists(out)) << args[0];
    }
}

QelRun ExportMaren(const test::TempFolder& folder) {
    std::vector<std::string> args = {"sheet", "--format", "txt", "--out", folder.Path().string()};
    args.insert(args.end(), kMaren.begin(), kMaren.end());
    return Qel(args);
}

TEST(QelPipesAndLinks, AnExportGoesThroughALinkAndKeepsAReadOnlyFile) {
    test::TempFolder folder;
    fs::create_directories(folder.Path() / "kept");
    const fs::path real = folder.Write("kept/sheet.txt", "old export");
    fs::create_symlink("kept/sheet.txt", folder.Path() / "Maren.txt");
    QelRun linked = ExportMaren(folder);
    EXPECT_EQ(linked.exit, kExitOk) << linked.err;
    EXPECT_TRUE(fs::is_symlink(folder.Path() / "Maren.txt"));
    EXPECT_NE(test::ReadBytes(real).find("Maren"), std::string::npos);

    test::TempFolder other;
    const fs::path readOnly = other.Write("Maren.txt", "old export");
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    QelRun refused = ExportMaren(other);
    EXPECT_EQ(refused.exit, kExitRefused);
    EXPECT_NE(refused.err.find("the file is read-only"), std::string::npos) << refused.err;
    EXPECT_EQ(test::ReadBytes(readOnly), "old export");
    EXPECT_EQ(test::SaveTemporaries(other.Path()), std::vector<std::string>{});
}

// Root converting into a shared folder where another user has planted a link to a file of root's:
// the link is refused and named, the file it leads to is kept.
TEST(QelPipesAndLinks, ConvertRefusesALinkPlantedInASharedFolder) {
    if (!test::RunningAsRoot())
        GTEST_SKIP() << "needs root to give a link to another user";
    test::TempFolder folder;
    const fs::path rules = folder.Write("rules.Qel", test::WrittenBytes(test::SmallestRules()));
    const fs::path precious = folder.Write("precious.txt", "root's own file");
    const fs::path shared = folder.Path() / "shared";
    fs::create_directory(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const fs::path planted = shared / "evil.Qel";
    fs::create_symlink(precious, planted);
    ASSERT_EQ(::lchown(planted.c_str(), test::kOtherUser, test::kOtherGroup), 0);

    QelRun run = Qel({"convert", rules.string(), planted.string()});
    EXPECT_EQ(run.exit, kExitRefused);
    EXPECT_NE(run.err.find("the link " + planted.string() + " belongs to another user in a shared folder"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(test::ReadBytes(precious), "root's own file");
    EXPECT_TRUE(fs::is_symlink(planted));
}

}  // namespace
}  // namespace qel::cli
