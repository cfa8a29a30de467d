// Where the history file lives, and what becomes of one that cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "file_system_checks.h"
#include "generator/history_store.h"
#include "generator/recent_files.h"
#include "generator/state_folder.h"
#include "rules_fixtures.h"
#include "saved_character_fixtures.h"

namespace qel::generator {
namespace {

// An absolute XdgStateHome gets qel appended; an unset, empty or relative one falls back to Home
// plus .local/state/qel, which needs an absolute Home, and with neither usable the call fails.
TEST(StateFolder, PrefersAnAbsoluteXdgStateHomeOverHome) {
    const struct {
        std::optional<std::string> XdgStateHome;
        std::optional<std::string> Home;
        std::optional<std::string> Folder;  // nothing: no folder can be had
    } cases[] = {
        {"/xdg/state", "/home/me", "/xdg/state/qel"},   {std::nullopt, "/home/me", "/home/me/.local/state/qel"},
        {"", "/home/me", "/home/me/.local/state/qel"},  {"relative/state", "/home/me", "/home/me/.local/state/qel"},
        {"/xdg/state", std::nullopt, "/xdg/state/qel"}, {std::nullopt, "relative-home", std::nullopt},
        {std::nullopt, std::nullopt, std::nullopt},     {"", "", std::nullopt},
    };
    for (const auto& c : cases) {
        Result<std::filesystem::path> folder = StateFolder(c.XdgStateHome, c.Home);
        // Names both inputs so a failing case can be told apart.
        const std::string label = c.XdgStateHome.value_or("(unset)") + " / " + c.Home.value_or("(unset)");
        ASSERT_EQ(folder.Ok(), c.Folder.has_value()) << label;
        if (c.Folder) {
            EXPECT_EQ(folder.Value(), std::filesystem::path(*c.Folder)) << label;
        }
    }
}

TEST(RecentFiles, KeepsTheLastEightMostRecentFirst) {
    std::vector<std::string> recent;
    for (int i = 1; i <= 9; ++i)
        AddRecentFile(recent, "/c/" + std::to_string(i) + ".tolvenar");
    // After nine adds, 1 has already dropped off; adding 5 again lifts it to the front rather than
    // listing it twice, giving 5, 9, 8, 7, 6, 4, 3, 2.
    AddRecentFile(recent, "/c/5.tolvenar");  // again: moves to the front, listed once
    const std::vector<std::string> expected = {"/c/5.tolvenar", "/c/9.tolvenar", "/c/8.tolvenar", "/c/7.tolvenar",
                                               "/c/6.tolvenar", "/c/4.tolvenar", "/c/3.tolvenar", "/c/2.tolvenar"};
    EXPECT_EQ(recent, expected);
    // The callback says whether a path still exists; the two it rejects leave and the rest keep
    // their order.
    DropMissingFiles(recent,
                     [](const std::string& path) { return path != "/c/9.tolvenar" && path != "/c/2.tolvenar"; });
    const std::vector<std::string> left = {"/c/5.tolvenar", "/c/8.tolvenar", "/c/7.tolvenar",
                                           "/c/6.tolvenar", "/c/4.tolvenar", "/c/3.tolvenar"};
    EXPECT_EQ(recent, left);
}

TEST(HistoryFile, ADamagedFileIsSetAsideWithItsBytesAndNothingReplaced) {
    test::TempFolder folder;
    // Cut off in the middle of a key, so it cannot be parsed.
    const std::string damaged = "{\"format\": \"qel-history\", \"vers";
    const std::filesystem::path file = folder.Write("history.json", damaged);
    ASSERT_FALSE(ReadHistoryFile(file).Ok());

    // The file is moved, not copied: its new name is the old one plus .damaged- and the stamp of
    // the seconds given, its bytes come along whole, and the old name is left free, so the next
    // read finds no file and gives an empty history.
    Result<std::filesystem::path> aside = SetAsideDamagedFile(file, test::kMarenMadeAt);
    ASSERT_TRUE(aside.Ok()) << aside.Error().Reason;
    EXPECT_EQ(aside.Value(), folder.Path() / "history.json.damaged-20261214T192343");
    EXPECT_EQ(test::ReadBytes(aside.Value()), damaged);
    EXPECT_FALSE(std::filesystem::exists(file));
    Result<StoredHistory> fresh = ReadHistoryFile(file);
    ASSERT_TRUE(fresh.Ok());
    EXPECT_TRUE(fresh.Value().ByRules.empty());

    // Damaged again within the same second: the first set-aside file stays as it was.
    folder.Write("history.json", "newer damage");
    // The same stamp again, so -2 is added instead of overwriting the first set-aside file.
    Result<std::filesystem::path> second = SetAsideDamagedFile(file, test::kMarenMadeAt);
    ASSERT_TRUE(second.Ok()) << second.Error().Reason;
    EXPECT_EQ(second.Value(), folder.Path() / "history.json.damaged-20261214T192343-2");
    EXPECT_EQ(test::ReadBytes(second.Value()), "newer damage");
    EXPECT_EQ(test::ReadBytes(aside.Value()), damaged);
}

TEST(HistoryFile, ANewerVersionsFileIsRefusedAndSetAside) {
    test::TempFolder folder;
    const std::string newer = R"({"format": "qel-history", "version": 2, "rules_histories": []})";
    const std::filesystem::path file = folder.Write("history.json", newer);
    Result<StoredHistory> read = ReadHistoryFile(file);
    ASSERT_FALSE(read.Ok());
    EXPECT_NE(read.Error().Reason.find("newer than this program reads"), std::string::npos) << read.Error().Reason;
    // Time 0 is the Unix epoch, so the stamp reads 19700101T000000; a file refused as newer is set
    // aside like a damaged one.
    Result<std::filesystem::path> aside = SetAsideDamagedFile(file, 0);
    ASSERT_TRUE(aside.Ok()) << aside.Error().Reason;
    EXPECT_EQ(aside.Value().filename(), "history.json.damaged-19700101T000000");
    EXPECT_EQ(test::ReadBytes(aside.Value()), newer);
}

TEST(HistoryFile, ANamedPipeIsRefusedWithoutWaitingForAWriter) {
    test::TempFolder folder;
    const std::filesystem::path pipe = folder.Path() / "history.json";
    test::MakeNamedPipe(pipe);
    // FinishesPromptly gives an empty optional when the call does not return in time, so a read
    // blocked on the pipe fails the test instead of hanging it.
    auto read = test::FinishesPromptly(pipe, [&] { return ReadHistoryFile(pipe); });
    ASSERT_TRUE(read.has_value()) << "reading a named pipe waited for a writer";
    ASSERT_FALSE(read->Ok());
    EXPECT_EQ(read->Error().Reason, "cannot open the file: not a regular file");
}

TEST(HistoryFile, AFolderThatCannotBeMadeIsACannotWriteProblem) {
    test::TempFolder folder;
    const std::filesystem::path blocker = folder.Write("state", "a file where the folder should be");
    // A plain file named state sits where a folder must be made, so the write reports CannotWrite.
    Result<void> written = WriteHistoryFile(blocker / "qel" / "history.json", StoredHistory{});
    ASSERT_FALSE(written.Ok());
    EXPECT_EQ(written.Error().Kind, ProblemKind::CannotWrite);
}

}  // namespace
}  // namespace qel::generator
