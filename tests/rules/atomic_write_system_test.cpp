// Saving as the system sees it: owners and groups, another user's rights, a full disk and a save
// cut short by a crash. The cases that need root are skipped, with a message, without it.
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

// Ids no real account here uses, for files that belong to somebody else.
constexpr uid_t kOtherUser = 54321;
constexpr gid_t kOtherGroup = 54322;
constexpr uid_t kUnprivileged = 65534;
constexpr gid_t kUnprivilegedGroup = 65534;
constexpr gid_t kSharedGroup = 54323;  // the unprivileged user's extra group

struct stat StatusOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status;
}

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
    EXPECT_EQ(WriteFileAtomically(file, "new bytes"), std::nullopt);
    struct stat status = StatusOf(file);
    EXPECT_EQ(status.st_uid, kOtherUser);
    EXPECT_EQ(status.st_gid, kOtherGroup);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadBytes(file), "new bytes");
}

// Becomes the unprivileged user, member of kSharedGroup besides its own; the reason why not, else
// nothing.
std::optional<std::string> BecomeUnprivilegedUser() {
    const gid_t groups[] = {kSharedGroup};
    if (::setgroups(1, groups) != 0 || ::setgid(kUnprivilegedGroup) != 0 || ::setuid(kUnprivileged) != 0)
        return std::string("SKIP: cannot become an unprivileged user: ") + std::strerror(errno);
    return std::nullopt;
}

// Saves as the unprivileged user in a child; what the save said ("saved" or the reason).
std::string SaveAsUnprivilegedUser(const fs::path& file) {
    test::ChildReport report = test::RunInChild([&]() -> std::string {
        if (auto failure = BecomeUnprivilegedUser())
            return *failure;
        return WriteFileAtomically(file, "new bytes").value_or("saved");
    });
    return report.Skipped ? "skipped: " + report.Text : report.Text;
}

TEST(AtomicWriteAsUser, AUserKeepsTheGroupWhereTheyBelongToItAndIsRefusedWhatTheyMayNotWrite) {
    if (!test::RunningAsRoot())
        GTEST_SKIP() << "needs root to set up files of another user and to become that user";
    struct Case {
        const char* what;
        uid_t owner;
        gid_t group;
        mode_t mode;
        bool folderWritable;
        std::string said;
        gid_t groupAfter;  // checked after a save
    };
    const Case cases[] = {
        {"own file in a shared group", kUnprivileged, kSharedGroup, 0664, true, "saved", kSharedGroup},
        {"own file in a group the user is not in", kUnprivileged, kOtherGroup, 0644, true, "saved", kUnprivilegedGroup},
        {"another user's file", kOtherUser, kOtherGroup, 0644, true, "Permission denied", kOtherGroup},
        {"a writable file in a folder the user may not write to", kOtherUser, kOtherGroup, 0666, false,
         "Permission denied", kOtherGroup},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        ASSERT_EQ(::chmod(folder.Path().c_str(), c.folderWritable ? 0777 : 0755), 0);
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
        if (WriteFileAtomically(file, "old bytes"))
            problems += "the small file was not saved; ";
        std::optional<std::string> reason = WriteFileAtomically(file, std::string(1 << 20, 'x'));
        if (reason.value_or("saved") != std::strerror(ENOSPC))
            problems += "said: " + reason.value_or("saved") + "; ";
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

// A save that dies part-way: killed from outside once its temporary file is being written, or
// ended by the system at a file-size limit in the middle of the write.
TEST(AtomicWriteInterrupted, TheOldFileStaysWholeAndOneHiddenTemporaryFileAtMostIsLeft) {
    struct Case {
        const char* what;
        int signal;
    };
    for (const Case& c : {Case{"killed", SIGKILL}, Case{"crashed at the file-size limit", SIGXFSZ}}) {
        TempFolder folder;
        fs::path file = folder.Write("rules.Qel", "old bytes");
        const std::string large(32 << 20, 'x');
        pid_t child = ::fork();
        if (child == 0) {
            if (c.signal == SIGXFSZ) {
                const rlimit noCore{0, 0}, oneMebibyte{1 << 20, 1 << 20};
                ::setrlimit(RLIMIT_CORE, &noCore);
                ::setrlimit(RLIMIT_FSIZE, &oneMebibyte);
            }
            WriteFileAtomically(file, large);
            ::_exit(0);
        }
        ASSERT_GT(child, 0);
        if (c.signal == SIGKILL) {
            while (SaveTemporaries(folder.Path()).empty())
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            ::kill(child, SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << c.what << ": the save ended before it was interrupted";
        EXPECT_EQ(WTERMSIG(status), c.signal) << c.what;
        EXPECT_EQ(ReadBytes(file), "old bytes") << c.what;
        std::vector<std::string> left = SaveTemporaries(folder.Path());
        ASSERT_EQ(left.size(), 1u) << c.what;
        EXPECT_EQ(left[0].size(), kSaveTempPrefix.size() + 6) << left[0];
        // The leftover never takes a name a file list or an export would match.
        EXPECT_EQ(left[0].find('.', 1), std::string::npos) << left[0];
        EXPECT_EQ(WriteFileAtomically(file, "saved again"), std::nullopt) << c.what;
        EXPECT_EQ(ReadBytes(file), "saved again") << c.what;
    }
}

}  // namespace
}  // namespace qel
