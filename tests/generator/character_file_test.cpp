// Writing and reading a character file: the exact text, the round trip, and what the file system
// can put in the way (a pipe, a huge file, a read-only file, a link).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "file_system_checks.h"
#include "generator/character_file.h"
#include "qel/version.h"
#include "rules/sha256.h"
#include "rules_fixtures.h"
#include "saved_character_fixtures.h"
#include "sheet/export_command.h"

namespace qel::generator {
namespace {

// This is the exact expected text: two-space indents, keys in a fixed rather than alphabetical
// order, and a trailing newline. QEL_VERSION is spliced in by string-literal concatenation, so the
// expectation follows the build's own version.
const std::string kMarenText = R"({
  "format": "qel-character",
  "version": 1,
  "name": "Maren",
  "race": {
    "index": 2,
    "name": "elf"
  },
  "class": {
    "index": 3,
    "name": "Mage"
  },
  "rolled_scores": [
    10,
    14,
    12,
    16,
    11,
    13
  ],
  "adjusted_scores": [
    10,
    15,
    11,
    16,
    11,
    13
  ],
  "starting_gold": 30,
  "strength_percentile": 57,
  "rolling_method": 0,
  "made": "2026-12-14T19:23:43Z",
  "rules": {
    "kind": "built-in",
    "program_version": ")" QEL_VERSION R"("
  }
}
)";

// The round trip is checked at every step. The text must equal the constant, and the file must
// hold exactly that text with nothing added on write. The record read back must equal the
// original, and the built-in rules must accept it, which CheckAgainstRules reports as nullopt.
TEST(CharacterFile, WritesKeysInAFixedOrderAndReadsBackTheSameRecord) {
    test::TempFolder folder;
    const SavedCharacter maren = test::Maren();
    EXPECT_EQ(CharacterFileText(maren), kMarenText);
    const std::filesystem::path file = folder.Path() / "Maren.tolvenar";
    ASSERT_TRUE(WriteCharacterFile(file, maren).Ok());
    EXPECT_EQ(test::ReadBytes(file), kMarenText);
    Result<SavedCharacter> read = ReadCharacterFile(file);
    // gtest evaluates the streamed message only when the assertion fails, so Error() is never
    // called on a successful result.
    ASSERT_TRUE(read.Ok()) << read.Error().Reason;
    EXPECT_EQ(read.Value(), maren);
    EXPECT_EQ(CheckAgainstRules(read.Value(), BuildBuiltInRules()), std::nullopt);
}

// The identity is built from the rules bytes, the path and the name. The file keeps the SHA-256
// hex of the bytes rather than the bytes themselves, and it is parsed from text without touching
// the disk.
TEST(CharacterFile, CustomRulesAreKeptByDigestPathAndName) {
    const SavedCharacter maren = test::Maren(CustomRulesIdentity("bytes", "/rules/Hedge Knights.Qel", "Hedge Knights"));
    Result<SavedCharacter> read = ParseCharacterFile(CharacterFileText(maren));
    ASSERT_TRUE(read.Ok()) << read.Error().Reason;
    EXPECT_EQ(read.Value().Rules, maren.Rules);
    EXPECT_FALSE(read.Value().Rules.BuiltIn);
    EXPECT_EQ(read.Value().Rules.Sha256, Sha256Hex("bytes"));
    EXPECT_EQ(read.Value().Rules.Path, "/rules/Hedge Knights.Qel");
}

// The argument is seconds since the epoch. For example, 951782400 is 11016 days times 86400, and
// 11016 days after 1970-01-01 is the leap day 2000-02-29. The value -1 shows that times before
// 1970 are handled too.
TEST(CharacterFile, TimesAreUtcToTheSecond) {
    EXPECT_EQ(IsoUtcTime(0), "1970-01-01T00:00:00Z");
    EXPECT_EQ(IsoUtcTime(-1), "1969-12-31T23:59:59Z");
    EXPECT_EQ(IsoUtcTime(951782400), "2000-02-29T00:00:00Z");
    EXPECT_EQ(IsoUtcTime(test::kMarenMadeAt), "2026-12-14T19:23:43Z");
    EXPECT_EQ(IsoUtcTime(4102444799), "2099-12-31T23:59:59Z");
}

// ".tolvenar" is appended to an acceptable name. Any name with a separator, a drive colon, a
// backslash, "..", or no text at all is refused.
TEST(CharacterFile, IsNamedAfterTheCharacterInsideTheFolder) {
    const Result<std::filesystem::path> path = CharacterFilePath("/home/me", "Maren");
    ASSERT_TRUE(path.Ok());
    EXPECT_EQ(path.Value(), std::filesystem::path("/home/me/Maren.tolvenar"));
    for (const char* name : {"../Maren", "a/b", "C:x", "a\\b", "..", ""})
        EXPECT_FALSE(CharacterFilePath("/home/me", name).Ok()) << name;
}

// Every refusal here carries exactly the reason sheet::UnsafeNameReason gives, so saving and
// exporting refuse a name in the same words. The empty name has its own reason instead.
TEST(CharacterFile, RefusesANameWithTheWordsAnExportUses) {
    for (const char* name : {"../Maren", "a/b", "C:x", "a\\b", "..."}) {
        const Result<std::filesystem::path> path = CharacterFilePath("/home/me", name);
        ASSERT_FALSE(path.Ok()) << name;
        EXPECT_EQ(std::optional<std::string>(path.Error().Reason), sheet::UnsafeNameReason(name)) << name;
    }
    EXPECT_EQ(CharacterFilePath("/home/me", "").Error().Reason, "a character's name cannot be empty");
}

TEST(CharacterFile, ANamedPipeIsRefusedWithoutWaitingForAWriter) {
    test::TempFolder folder;
    const std::filesystem::path pipe = folder.Path() / "Maren.tolvenar";
    test::MakeNamedPipe(pipe);
    // FinishesPromptly gives an empty optional if the read did not return in time, which is what a
    // blocking open of a pipe would cause.
    auto read = test::FinishesPromptly(pipe, [&] { return ReadCharacterFile(pipe); });
    ASSERT_TRUE(read.has_value()) << "reading a named pipe waited for a writer";
    ASSERT_FALSE(read->Ok());
    EXPECT_EQ(read->Error().Reason, "cannot open the file: not a regular file");
    // A folder is refused as well, with its own wording.
    Result<SavedCharacter> folderRead = ReadCharacterFile(folder.Path());
    ASSERT_FALSE(folderRead.Ok());
    EXPECT_EQ(folderRead.Error().Reason, "cannot open the file: it is a folder");
}

// Padding with spaces up to exactly kLargestCharacterFile still reads, but one byte more is
// refused. The limit is therefore inclusive and is checked before any parsing.
TEST(CharacterFile, AFileOverSixtyFourKibibytesIsRefusedUnread) {
    test::TempFolder folder;
    // Valid JSON all the same: the character followed by blanks.
    std::string text = CharacterFileText(test::Maren());
    text += std::string(kLargestCharacterFile - text.size(), ' ');
    ASSERT_TRUE(ReadCharacterFile(folder.Write("fits.tolvenar", text)).Ok());
    Result<SavedCharacter> read = ReadCharacterFile(folder.Write("huge.tolvenar", text + " "));
    ASSERT_FALSE(read.Ok());
    EXPECT_EQ(read.Error().Reason, "the file is too large (more than 64 KiB)");
}

TEST(CharacterFile, AReadOnlyFileIsRefusedAndKept) {
    test::TempFolder folder;
    const std::filesystem::path file = folder.Write("Maren.tolvenar", "kept");
    // Clearing every write bit makes the replacement fail. The original bytes must survive, and no
    // save temporaries may be left in the folder.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    const Result<void> written = WriteCharacterFile(file, test::Maren());
    ASSERT_FALSE(written.Ok());
    EXPECT_EQ(written.Error().Kind, ProblemKind::CannotWrite);
    EXPECT_NE(written.Error().Reason.find("read-only"), std::string::npos) << written.Error().Reason;
    EXPECT_EQ(test::ReadBytes(file), "kept");
    EXPECT_TRUE(test::SaveTemporaries(folder.Path()).empty());
}

TEST(CharacterFile, ALinkIsWrittenThroughAndStaysALink) {
    test::TempFolder folder;
    const std::filesystem::path target = folder.Write("kept elsewhere.tolvenar", "old");
    const std::filesystem::path link = folder.Path() / "Maren.tolvenar";
    // The link target is relative, namely the bare file name. After the save the link must still
    // be a link and the new text must be in its target.
    std::filesystem::create_symlink(target.filename(), link);
    ASSERT_TRUE(WriteCharacterFile(link, test::Maren()).Ok());
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(test::ReadBytes(target), kMarenText);
    EXPECT_TRUE(test::SaveTemporaries(folder.Path()).empty());
}

// The writer applies the reader's checks before touching the disk. A newline in the name shows up
// JSON-escaped in the reason.
TEST(CharacterFile, ARecordTheReaderWouldRefuseIsNeverWritten) {
    test::TempFolder folder;
    SavedCharacter unnamed = test::Maren();
    unnamed.Name = "Ma\nren";
    const std::filesystem::path file = folder.Path() / "Maren.tolvenar";
    const Result<void> written = WriteCharacterFile(file, unnamed);
    ASSERT_FALSE(written.Ok());
    EXPECT_EQ(written.Error().Reason,
              "the character cannot be saved: \"name\": \"Ma\\nren\" holds a control character");
    SavedCharacter broken = test::Maren();
    // A lone 0xFF byte is not valid UTF-8 and is refused too. The existence check after both
    // attempts shows that neither one created the file.
    broken.Name = "\xff";
    ASSERT_FALSE(WriteCharacterFile(file, broken).Ok());
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace qel::generator
