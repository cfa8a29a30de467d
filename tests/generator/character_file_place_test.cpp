// Where the file windows of Save character and Open character start, the name Save proposes, and
// the extension a typed name gets.
#include <gtest/gtest.h>

#include "generator/character_file_place.h"
#include "scripted.h"

namespace qel::generator {
namespace {

namespace fs = std::filesystem;

// The four-field StartupFolders is built from the temporary root, the desktop documents path (not
// yet created), the home folder and an empty last field, so only the disk changes between the
// three checks below.
TEST(CharacterFolder, IsTolvenarInsideTheDocumentsFolderTheExportsFallBackTo) {
    test::TempFolder root;
    const fs::path home = root.Path() / "home";
    const fs::path desktopDocuments = root.Path() / "Dokumente";
    fs::create_directories(home);
    StartupFolders folders{root.Path(), desktopDocuments, home, {}};

    // Neither documents folder exists: the home folder holds it.
    EXPECT_EQ(CharacterFolder(folders), home / "Tolvenar");
    // Each call looks at the disk afresh: the same folders value gives a new answer once
    // home/Documents exists, so the lookup cannot be cached between calls.
    fs::create_directories(home / "Documents");
    EXPECT_EQ(CharacterFolder(folders), home / "Documents" / "Tolvenar");
    // The desktop's own documents folder comes first once it exists.
    fs::create_directories(desktopDocuments);
    // The order of preference is therefore the desktop documents folder, then home/Documents, then
    // the home folder itself.
    EXPECT_EQ(CharacterFolder(folders), desktopDocuments / "Tolvenar");
    // Finding the folder never makes it.
    EXPECT_FALSE(fs::exists(desktopDocuments / "Tolvenar"));
}

TEST(ProposedCharacterPath, IsTheNameBoxTextOrCharacterWhenItCannotNameAFile) {
    // The folder is only joined with the proposed name, so it need not exist on disk.
    const fs::path folder = "/data/Tolvenar";
    // Names with spaces, dots or non-ASCII letters are kept as typed. Empty or blank text, a
    // slash, a drive-style colon, a backslash or ".." all fall back to "Character".
    struct Case {
        std::string nameText;
        std::string fileName;
    } const cases[] = {
        {"Maren", "Maren.tolvenar"},
        {"Sir Aldous the Bold", "Sir Aldous the Bold.tolvenar"},
        {"J. R. Smith", "J. R. Smith.tolvenar"},
        {"Ælfrida", "Ælfrida.tolvenar"},
        {"", "Character.tolvenar"},
        {"   ", "Character.tolvenar"},
        {"Maren/Thief", "Character.tolvenar"},
        {"C:Maren", "Character.tolvenar"},
        {"back\\slash", "Character.tolvenar"},
        {"..", "Character.tolvenar"},
    };
    // The name text is printed in quotes on failure so that the empty and blank cases can be told
    // apart.
    for (const Case& c : cases)
        EXPECT_EQ(ProposedCharacterPath(folder, c.nameText), folder / c.fileName) << '"' << c.nameText << '"';
}

// The check looks only at the last extension and ignores case. Because std::filesystem treats a
// bare ".tolvenar" as a stem with no extension, that name gets a second one, as ".tolvenar.bak"
// and ".json" do.
TEST(WithCharacterExtension, AddsTheExtensionUnlessTheNameEndsInItInAnyCase) {
    struct Case {
        const char* chosen;
        const char* saved;
    } const cases[] = {
        {"/d/Maren", "/d/Maren.tolvenar"},
        {"/d/Maren.tolvenar", "/d/Maren.tolvenar"},
        {"/d/MAREN.TOLVENAR", "/d/MAREN.TOLVENAR"},
        {"/d/J. R. Smith", "/d/J. R. Smith.tolvenar"},
        {"/d/Maren.tolvenar.bak", "/d/Maren.tolvenar.bak.tolvenar"},
        {"/d/Maren.json", "/d/Maren.json.tolvenar"},
        {"/d/.tolvenar", "/d/.tolvenar.tolvenar"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithCharacterExtension(c.chosen), fs::path(c.saved)) << c.chosen;
    EXPECT_TRUE(HasCharacterExtension("Maren.Tolvenar"));
    EXPECT_FALSE(HasCharacterExtension("Hedge Knights.Qel"));
    // A longer extension that merely starts with "tolvenar" does not count; the whole extension
    // must match.
    EXPECT_FALSE(HasCharacterExtension("Maren.tolvenar-party"));
}

TEST(CharacterFileMessages, NameTheFileAndTheReason) {
    const fs::path path = "/d/Maren.tolvenar";
    // The replace question is a Yes/No message whose buttons are relabelled rather than a message
    // with its own button set.
    const Message replace = ReplaceCharacterFileQuestion(path);
    EXPECT_EQ(replace.Buttons, MessageButtons::YesNo);
    EXPECT_EQ(replace.YesText, "Replace");
    EXPECT_EQ(replace.NoText, "Cancel");  // the default button
    EXPECT_EQ(replace.Text, "/d/Maren.tolvenar already exists.\nDo you want to replace it?");
    // The reason is appended verbatim after a colon, quotes and all.
    const Message refused = CharacterOpenFailure(path, "\"version\": 2 is newer than this program reads");
    EXPECT_EQ(refused.Text, "/d/Maren.tolvenar cannot be opened: \"version\": 2 is newer than this program reads");
    EXPECT_EQ(refused.Title, "Open character");
    EXPECT_EQ(CharacterSaveFailure(path, "Permission denied").Text,
              "Could not save the character to /d/Maren.tolvenar:\nPermission denied");
    // Only a substring is checked here, so the rest of that message's wording may change freely.
    EXPECT_NE(MissingRecentCharacterFile(path).Text.find("/d/Maren.tolvenar no longer exists"), std::string::npos);
}

}  // namespace
}  // namespace qel::generator
