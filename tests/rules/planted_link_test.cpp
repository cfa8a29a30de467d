// Saving through a link in a shared folder (sticky and writable by everybody, as /tmp): another
// user's planted link is not followed, by root or anybody else, while the saver's own links and the
// folder owner's are, as the system itself follows them. Needs root to give links to other users;
// skipped, with a message, without it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file_system_checks.h"
#include "rules/file_io.h"
#include "rules_fixtures.h"

namespace qel {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempFolder;

constexpr uid_t kFolderOwner = test::kOtherUser;
constexpr uid_t kPlanter = 54324;  // somebody else again

enum class Saver { Root, User };

// The link's owner, as the case names it.
enum class LinkOwner { Planter, Saver, FolderOwner };

struct Case {
    const char* what;
    mode_t folderMode;
    LinkOwner owner;
    Saver saver;
    bool chained;  // the save goes through an ordinary link of the saver that leads to the shared one
    bool followed;
};

uid_t UidOf(Saver saver) {
    return saver == Saver::Root ? 0 : test::kUnprivileged;
}

uid_t UidOf(LinkOwner owner, Saver saver) {
    switch (owner) {
        case LinkOwner::Planter:
            return kPlanter;
        case LinkOwner::Saver:
            return UidOf(saver);
        case LinkOwner::FolderOwner:
            return kFolderOwner;
    }
    return kPlanter;
}

// Runs the save in a child, as the unprivileged user where the case says so; what it said.
std::string SaveThrough(const fs::path& path, Saver saver) {
    test::ChildReport report = test::RunInChild([&]() -> std::string {
        if (saver == Saver::User)
            if (auto failure = test::BecomeUnprivilegedUser())
                return *failure;
        return test::SavedOrWhy(WriteFileAtomically(path, "new bytes"));
    });
    return report.Skipped ? "skipped: " + report.Text : report.Text;
}

TEST(PlantedLink, AnotherUsersLinkInASharedFolderIsNotFollowed) {
    if (!test::RunningAsRoot())
        GTEST_SKIP() << "needs root to give links to other users and to become another user";
    const Case cases[] = {
        {"another user's link, root saving", 01777, LinkOwner::Planter, Saver::Root, false, false},
        {"another user's link, a user saving", 01777, LinkOwner::Planter, Saver::User, false, false},
        {"another user's link at the end of the saver's own link", 01777, LinkOwner::Planter, Saver::User, true, false},
        {"the saver's own link", 01777, LinkOwner::Saver, Saver::User, false, true},
        {"the folder owner's link", 01777, LinkOwner::FolderOwner, Saver::User, false, true},
        {"the folder owner's link, root saving", 01777, LinkOwner::FolderOwner, Saver::Root, true, true},
        {"another user's link in a folder without the sticky bit", 0777, LinkOwner::Planter, Saver::User, false, true},
        {"another user's link in a sticky folder not writable by all", 01775, LinkOwner::Planter, Saver::Root, false,
         true},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
        // The saver's own folder and file: a save that follows the link replaces this file.
        const fs::path home = folder.Path() / "home";
        fs::create_directory(home);
        const fs::path precious = folder.Write("home/precious.Qel", "old bytes");
        const fs::path shared = folder.Path() / "shared";
        fs::create_directory(shared);
        const uid_t saver = UidOf(c.saver);
        ASSERT_EQ(::chown(home.c_str(), saver, saver), 0);
        ASSERT_EQ(::chown(precious.c_str(), saver, saver), 0);
        ASSERT_EQ(::chown(shared.c_str(), kFolderOwner, kFolderOwner), 0);
        ASSERT_EQ(::chmod(shared.c_str(), c.folderMode), 0);
        const fs::path link = shared / "rules.Qel";
        fs::create_symlink(precious, link);
        ASSERT_EQ(::lchown(link.c_str(), UidOf(c.owner, c.saver), 0), 0);
        fs::path saveTo = link;
        if (c.chained) {
            saveTo = home / "through.Qel";
            fs::create_symlink(link, saveTo);
            ASSERT_EQ(::lchown(saveTo.c_str(), saver, saver), 0);
        }

        const std::string said = SaveThrough(saveTo, c.saver);
        const std::string refusal =
            "the link " + link.string() + " belongs to another user in a shared folder, so it is not followed";
        EXPECT_EQ(said, c.followed ? "saved" : refusal) << c.what;
        EXPECT_EQ(ReadBytes(precious), c.followed ? "new bytes" : "old bytes") << c.what;
        EXPECT_TRUE(fs::is_symlink(link)) << c.what;
        EXPECT_EQ(test::SaveTemporaries(home), std::vector<std::string>{}) << c.what;
    }
}

}  // namespace
}  // namespace qel
