// Saving as the system sees it: owners and groups, another user's rights, a full disk, a save cut
// short by a kill and the file-size limit. The cases that need root are skipped, with a message, without it.
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "file_system_checks.h"
#include "rules/file_io.h"
#include "rules_fixtures.h"

namespace qel {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::SaveTemporaries;
using test::TempFolder;

using test::kOtherGroup;
using test::kOtherUser;
using test::kSharedGroup;
using test::kUnprivileged;
using test::kUnprivilegedGroup;

using test::StatusOf;

fs::path OwnedFile(const TempFolder& folder, const std::string& name, uid_t owner, gid_t group, mode_t mode) {
    fs::path file = folder.Write(name, "old bytes");
    EXPECT_EQ(::chown(file.c_str(), owner, group), 0);
    EXPECT_EQ(::chmod(file.c_str(), mode), 0);
    return file;
}

TEST(AtomicWriteAsRoot, RootSavingAnotherUsersFileKeepsItsOwnerGroupAndMode) {
    if (!test::RunningAsRoot())
        GTEST_SKIP() << "needs root to give a file to another user";
    TempFolder folder;
    fs::path file = OwnedFile(folder, "theirs.Qel", kOtherUser, kOtherGroup, 0640);
    EXPECT_EQ(test::SavedOrWhy(WriteFileAtomically(file, "new bytes")), "saved");
    struct stat status = StatusOf(file);
    EXPECT_EQ(status.st_uid, kOtherUser);
    EXPECT_EQ(status.st_gid, kOtherGroup);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadBytes(file), "new bytes");
}

// Saves as the unprivileged user in a child; what the save said ("saved" or the reason).
std::string SaveAsUnprivilegedUser(const fs::path& file) {
    test::ChildReport report = test::RunInChild([&]() -> std::string {
        if (auto failure = test::BecomeUnprivilegedUser())
            return *failure;
        return test::SavedOrWhy(WriteFileAtomically(file, "new bytes"));
    });
    return report.Skipped ? "skipped: " + report.Text : report.Text;
}

// A file the user may write is saved even where the folder does not let them replace it: it is
// written in place and keeps its owner, which a replacement by this user would not.
TEST(AtomicWriteAsUser, AUserKeepsTheGroupWhereTheyBelongToItAndIsRefusedWhatTheyMayNotWrite) {
    if (!test::RunningAsRoot())
        GTEST_SKIP() << "needs root to set up files of another user and to become that user";
    struct Case {
        const char* what;
        uid_t owner;
        gid_t group;
        mode_t mode;
        mode_t folderMode;
        std::string said;
        gid_t groupAfter;  // checked after a save
    };
    const Case cases[] = {
        {"own file in a shared group", kUnprivileged, kSharedGroup, 0664, 0777, "saved", kSharedGroup},
        {"own file in a group the user is not in", kUnprivileged, kOtherGroup, 0644, 0777, "saved", kUnprivilegedGroup},
        {"another user's file", kOtherUser, kOtherGroup, 0644, 0777, "Permission denied", kOtherGroup},
        {"a writable file in a folder the user may not write to", kOtherUser, kOtherGroup, 0666, 0755, "saved",
         kOtherGroup},
        {"another user's writable file in a shared folder", kOtherUser, kOtherGroup, 0666, 01777, "saved", kOtherGroup},
        {"a read-only file in a folder the user may not write to", kUnprivileged, kOtherGroup, 0444, 0755,
         "the file is read-only", kOtherGroup},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        ASSERT_EQ(::chmod(folder.Path().c_str(), c.folderMode), 0);
        fs::path file = OwnedFile(folder, "rules.Qel", c.owner, c.group, c.mode);
        EXPECT_EQ(SaveAsUnprivilegedUser(file), c.said) << c.what;
        struct stat status = StatusOf(file);
        EXPECT_EQ(status.st_uid, c.owner) << c.what;
        EXPECT_EQ(status.st_gid, c.groupAfter) << c.what;
        EXPECT_EQ(status.st_mode & 07777, c.mode) << c.what;
        EXPECT_EQ(ReadBytes(file), c.said == "saved" ? "new bytes" : "old bytes") << c.what;
        EXPECT_EQ(SaveTemporaries(folder.Path()), std::vector<std::string>{}) << c.what;
    }
}

// Written in place, a save still fails before it touches the file when the file would pass the
// process's size limit.
TEST(AtomicWriteAsUser, AnInPlaceSaveBeyondTheSizeLimitLeavesTheFileAsItWas) {
    if (!test::RunningAsRoot())
        GTEST_SKIP() << "needs root to set up a folder of another user and to become another user";
    TempFolder folder;
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
    fs::path file = OwnedFile(folder, "rules.Qel", kOtherUser, kOtherGroup, 0666);
    test::ChildReport report = test::RunInChild([&]() -> std::string {
        ::signal(SIGXFSZ, SIG_DFL);
        const rlimit oneMebibyte{1 << 20, 1 << 20};
        if (::setrlimit(RLIMIT_FSIZE, &oneMebibyte) != 0)
            return std::string("SKIP: cannot limit the file size: ") + std::strerror(errno);
        if (auto failure = test::BecomeUnprivilegedUser())
            return *failure;
        return test::SavedOrWhy(WriteFileAtomically(file, std::string(2 << 20, 'x')));
    });
    if (report.Skipped)
        GTEST_SKIP() << report.Text;
    EXPECT_EQ(report.Text, std::strerror(EFBIG));
    EXPECT_EQ(ReadBytes(file), "old bytes");
}

// In a child with a mount table of its own, so the tiny file system vanishes with it.
TEST(AtomicWriteOnAFullDisk, TheOldFileStaysAndNoTemporaryFileIsLeft) {
    TempFolder folder;
    const fs::path disk = folder.Path();
    test::ChildReport report = test::RunInChild([&]() -> std::string {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
            return std::string("SKIP: cannot mount a small file system here: ") + std::strerror(errno);
        const fs::path file = disk / "rules.Qel";
        std::string problems;
        if (!WriteFileAtomically(file, "old bytes"))
            problems += "the small file was not saved; ";
        const std::string reason = test::SavedOrWhy(WriteFileAtomically(file, std::string(1 << 20, 'x')));
        if (reason != std::strerror(ENOSPC))
            problems += "said: " + reason + "; ";
        if (ReadBytes(file) != "old bytes")
            problems += "the old file changed; ";
        if (!SaveTemporaries(disk).empty())
            problems += "a temporary file was left; ";
        return problems;
    });
    if (report.Skipped)
        GTEST_SKIP() << report.Text;
    EXPECT_EQ(report.Text, "");
}

// Without /proc an unnamed file could not be given its name, so the save takes a named hidden file
// instead; it too is renamed into place or removed. In a child with a mount table of its own.
TEST(AtomicWriteWithoutProc, TheNamedTemporaryFileServesAndIsNotLeft) {
    TempFolder folder;
    const fs::path file = folder.Write("rules.Qel", "old bytes");
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    test::ChildReport report = test::RunInChild([&]() -> std::string {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::umount2("/proc", MNT_DETACH) != 0)
            return std::string("SKIP: cannot hide /proc here: ") + std::strerror(errno);
        std::string problems;
        if (fs::exists("/proc/self/fd"))
            problems += "/proc is still there; ";
        if (const std::string reason = test::SavedOrWhy(WriteFileAtomically(file, "new bytes")); reason != "saved")
            problems += "said: " + reason + "; ";
        if (const std::string reason =
                test::SavedOrWhy(WriteFileAtomically(folder.Path() / "missing" / "rules.Qel", "x"));
            reason != std::strerror(ENOENT))
            problems += "a missing folder said: " + reason + "; ";
        return problems;
    });
    if (report.Skipped)
        GTEST_SKIP() << report.Text;
    EXPECT_EQ(report.Text, "");
    EXPECT_EQ(ReadBytes(file), "new bytes");
    EXPECT_EQ(StatusOf(file).st_mode & 07777, 0640u);
    EXPECT_EQ(SaveTemporaries(folder.Path()), std::vector<std::string>{});
}

// Whether process pid holds open a file of folder that has no name (a save's unnamed temporary).
bool HoldsAnUnnamedFileIn(pid_t pid, const fs::path& folder) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
        const std::string shown = fs::read_symlink(entry.path(), error).string();
        if (shown.rfind(folder.string() + "/", 0) == 0 && shown.find(" (deleted)") != std::string::npos)
            return true;
    }
    return false;
}

// A save killed while it writes its new content leaves the old file whole and nothing else.
TEST(AtomicWriteInterrupted, ASaveKilledPartWayLeavesTheOldFileWholeAndNoTemporaryFile) {
    TempFolder folder;
    fs::path file = folder.Write("rules.Qel", "old bytes");
    const std::string large(64 << 20, 'x');
    pid_t child = ::fork();
    if (child == 0) {
        WriteFileAtomically(file, large);
        ::_exit(0);
    }
    ASSERT_GT(child, 0);
    while (!HoldsAnUnnamedFileIn(child, folder.Path()) && SaveTemporaries(folder.Path()).empty())
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the save ended before it was killed";
    EXPECT_EQ(ReadBytes(file), "old bytes");
    EXPECT_EQ(SaveTemporaries(folder.Path()), std::vector<std::string>{});
    EXPECT_EQ(test::SavedOrWhy(WriteFileAtomically(file, "saved again")), "saved");
    EXPECT_EQ(ReadBytes(file), "saved again");
}

// Past the process's file-size limit (ulimit -f) the save fails and says why; the program lives on.
TEST(AtomicWriteInterrupted, AFileLargerThanTheSizeLimitIsAReportedFailure) {
    TempFolder folder;
    fs::path file = folder.Write("rules.Qel", "old bytes");
    test::ChildReport report = test::RunInChild([&]() -> std::string {
        ::signal(SIGXFSZ, SIG_DFL);  // as a program starts, whatever the test did before
        const rlimit noCore{0, 0}, oneMebibyte{1 << 20, 1 << 20};
        if (::setrlimit(RLIMIT_CORE, &noCore) != 0 || ::setrlimit(RLIMIT_FSIZE, &oneMebibyte) != 0)
            return std::string("SKIP: cannot limit the file size: ") + std::strerror(errno);
        return test::SavedOrWhy(WriteFileAtomically(file, std::string(32 << 20, 'x')));
    });
    if (report.Skipped)
        GTEST_SKIP() << report.Text;
    EXPECT_EQ(report.Text, std::strerror(EFBIG));
    EXPECT_EQ(ReadBytes(file), "old bytes");
    EXPECT_EQ(SaveTemporaries(folder.Path()), std::vector<std::string>{});
}

}  // namespace
}  // namespace qel
