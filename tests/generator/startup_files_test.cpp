// The files and folders of start-up and shut-down: where exports go when no remembered folder is
// left, and the settings file saved through a link, kept when read-only and never written through
// a link another user planted.
#include <sys/stat.h>
#include <unistd.h>

#include "file_system_checks.h"
#include "rules/file_io.h"
#include "session_fixture.h"

namespace qel::generator {
namespace {

namespace fs = std::filesystem;

class StartupFiles : public test::SessionTest {
  protected:
    test::TempFolder start;
    test::TempFolder home;

    std::string Read(const fs::path& path) const {
        auto bytes = ReadWholeFile(path);
        return bytes.Ok() ? bytes.Value() : bytes.Error().Message();
    }
};

// The desktop's documents folder, else ~/Documents, else home: each only while it exists.
TEST_F(StartupFiles, TheExportFolderFallsBackThroughTheDocumentsFoldersThatExist) {
    struct Case {
        const char* what;
        std::string desktop;  // relative to home; empty when the desktop names none
        std::vector<std::string> existing;
        std::string expected;  // relative to home
    };
    const Case cases[] = {
        {"a localised documents folder", "Dokumente", {"Dokumente", "Documents"}, "Dokumente"},
        {"the desktop's folder is missing", "Dokumente", {"Documents"}, "Documents"},
        {"the desktop names none", "", {"Documents"}, "Documents"},
        {"the desktop names home itself", ".", {"Documents"}, "."},
        {"no documents folder at all", "Dokumente", {}, ""},
    };
    for (const Case& c : cases) {
        test::TempFolder user;
        for (const std::string& folder : c.existing)
            fs::create_directories(user.Path() / folder);
        fs::path desktop = c.desktop.empty() ? fs::path() : user.Path() / c.desktop;
        GeneratorSession fresh(random, clock, host);
        fresh.StartUp({start.Path(), desktop, user.Path(), {}});
        fs::path expected = c.expected.empty() ? user.Path() : user.Path() / c.expected;
        EXPECT_EQ(fresh.ExportFolder(), expected.string()) << c.what;
    }
}

TEST_F(StartupFiles, ALinkedSettingsFileIsWrittenThroughAndTheLinkStays) {
    fs::create_directories(home.Path() / "config");
    fs::path real = home.Write("config/Tolvenar.cfg", "0\r\n");
    fs::create_symlink(real, start.Path() / kSettingsFileName);
    session.StartUp({start.Path(), {}, home.Path(), {}});
    session.ChooseExportFormat(sheet::ExportFormat::Html);
    EXPECT_TRUE(session.ShutDown().Ok());
    EXPECT_TRUE(fs::is_symlink(start.Path() / kSettingsFileName));
    EXPECT_EQ(Read(real).substr(0, 3), "1\r\n");
}

// Started in a shared folder such as /tmp, where another user has put a Tolvenar.cfg link to a file
// of the player's: closing must not replace that file.
TEST_F(StartupFiles, ASettingsLinkPlantedInASharedFolderIsNotFollowed) {
    if (!qel::test::RunningAsRoot())
        GTEST_SKIP() << "needs root to give the link to another user";
    const fs::path precious = home.Write("precious.txt", "the player's own file");
    ASSERT_EQ(::chmod(start.Path().c_str(), 01777), 0);
    const fs::path planted = start.Path() / kSettingsFileName;
    fs::create_symlink(precious, planted);
    ASSERT_EQ(::lchown(planted.c_str(), qel::test::kOtherUser, qel::test::kOtherGroup), 0);
    session.StartUp({start.Path(), {}, home.Path(), {}});
    EXPECT_EQ(session.ShutDown().Error().Reason,
              "the link " + planted.string() + " belongs to another user in a shared folder, so it is not followed");
    EXPECT_EQ(Read(precious), "the player's own file");
    EXPECT_TRUE(fs::is_symlink(planted));
}

// The window reports nothing either way; the session says why, for whoever wants to know.
TEST_F(StartupFiles, AReadOnlySettingsFileIsKeptAsItWas) {
    const std::string before = "2\r\n\r\n\r\n\r\n";
    fs::path settings = start.Write(kSettingsFileName, before);
    ASSERT_EQ(::chmod(settings.c_str(), 0444), 0);
    session.StartUp({start.Path(), {}, home.Path(), {}});
    session.ChooseExportFormat(sheet::ExportFormat::Html);
    EXPECT_EQ(session.ShutDown().Error().Reason, "the file is read-only");
    EXPECT_EQ(Read(settings), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(start.Path()), {}), 1);
}

}  // namespace
}  // namespace qel::generator
