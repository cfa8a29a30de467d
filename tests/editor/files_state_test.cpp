/*
 * Tests the helpers behind the file window. They cover splitting a typed or passed path into
 * folder and file name, refusing unusable typed names with a reason, adding the rules extension,
 * joining the chosen folder and name, labelling a file by its opening line, and the captions for
 * each window mode. Every test runs a table of cases and prints the input with each failure.
 */
#include "editor/files_state.h"

#include <gtest/gtest.h>

#include "editor/file_paths.h"
#include "editor_test_support.h"

namespace qel::editor {
namespace {

// Splits at the last slash or backslash, and the folder keeps its trailing separator. Quotes
// around the whole line are stripped. A lone quote is not treated as a pair, so it stays as the
// name.
TEST(DecodePath, SplitsAtTheLastSeparator) {
    struct Case {
        const char* Line;
        const char* Folder;
        const char* Name;
    };
    const Case cases[] = {
        {"/home/me/rules/Mine.Qel", "/home/me/rules/", "Mine.Qel"},
        {"C:\\Games\\Qel\\Mine.Qel", "C:\\Games\\Qel\\", "Mine.Qel"},
        {"Mine.Qel", "", "Mine.Qel"},
        {"/home/me/rules/", "/home/me/rules/", ""},
        {"\"/home/my rules/Mine.Qel\"", "/home/my rules/", "Mine.Qel"},
        {"\"", "", "\""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        DecodedPath path = DecodePath(c.Line);
        EXPECT_EQ(path.Folder, c.Folder) << c.Line;
        EXPECT_EQ(path.FileName, c.Name) << c.Line;
    }
}

// An empty name is refused but with empty text, so no reason is shown. Blanks before an extension
// count as blanks only. A name that starts with a dot is hidden even when the rest is a blank.
TEST(FileNames, TheSaveBoxRefusesEmptyBlankHiddenAndOtherFolderNamesWithAReason) {
    const char kOtherFolder[] = "A file name cannot contain a slash, a backslash or a colon.";
    const char kBlanks[] = "A file name needs more than blanks.";
    const char kHidden[] = "A name that begins with a dot makes a hidden file.";
    struct Case {
        const char* Typed;
        const char* Refusal;  // nullptr: the name is used
    };
    const Case cases[] = {
        {"Mine", nullptr},      {"my rules.qel", nullptr}, {" x ", nullptr},
        {"a.b", nullptr},       {"x.", nullptr},           {"", ""},
        {"a\\b", kOtherFolder}, {"c:rules", kOtherFolder}, {"sub/rules", kOtherFolder},
        {" ", kBlanks},         {"   ", kBlanks},          {" .Qel", kBlanks},
        {"\t.qel", kBlanks},    {".Qel", kHidden},         {".qel", kHidden},
        {".hidden", kHidden},   {". ", kHidden},
    };
    for (const Case& c : cases) {
        // The text is compared only when a refusal is both expected and given; a mismatch on
        // presence is already reported by the line above.
        std::optional<std::string> refusal = FileNameRefusal(c.Typed);
        EXPECT_EQ(refusal.has_value(), c.Refusal != nullptr) << '"' << c.Typed << '"';
        if (refusal && c.Refusal) {
            EXPECT_EQ(*refusal, c.Refusal) << '"' << c.Typed << '"';
        }
    }
}

// The extension check ignores case, so .qel and .QEL are kept. Any other ending, or the word
// without its dot, gets .Qel appended, as Mine.txt becomes Mine.txt.Qel.
TEST(FileNames, TheRulesExtensionIsAddedOnlyWhenMissing) {
    const std::pair<const char*, const char*> cases[] = {
        {"Mine", "Mine.Qel"},         {"Mine.qel", "Mine.qel"}, {"Mine.QEL", "Mine.QEL"},
        {"Mine.txt", "Mine.txt.Qel"}, {"qel", "qel.Qel"},       {".qel", ".qel"},
    };
    for (const auto& [typed, saved] : cases)
        EXPECT_EQ(WithRulesExtension(typed), saved);
}

// A separator is inserted only when the folder lacks one: "/tmp/rules" and "Mine" give
// "/tmp/rules/Mine.Qel", while "/" is not doubled. SplitFilePath, unlike DecodePath, keeps a
// backslash inside the file name.
TEST(AcceptFile, JoinsFolderAndNameIntoThePathItHandsBack) {
    FilesState files{FileDialogMode::Save, std::nullopt};
    AcceptFile(files, "/tmp/rules", "Mine");
    EXPECT_EQ(files.ChosenPath, "/tmp/rules/Mine.Qel");
    AcceptFile(files, "/", "Other.QEL");
    EXPECT_EQ(files.ChosenPath, "/Other.QEL");
    EXPECT_EQ(SplitFilePath("/tmp/rules/Mine.Qel").Folder, "/tmp/rules/");
    EXPECT_EQ(SplitFilePath("/tmp/back\\slash.Qel").FileName, "back\\slash.Qel");
}

// The label shows the file's second line when the first line is a known header. The single high
// byte in good.Qel reaches the label as a two-byte UTF-8 sequence. A header without a line end is
// treated like an empty or missing file. Confirm is enabled only for the ButtonText colour.
TEST(ExamineFile, TheLabelTellsWhatTheFileIs) {
    testing::TempFolder folder;
    folder.Write("good.Qel", "Qel Game System Format 2\r\nCaf\xe9 & Co\r\n 1\r\n");
    folder.Write("old.Qel", "Qel System 1\r\nOld rules\r\n");
    folder.Write("future.Qel", "Qel System Format 3\r\nNew\r\n");
    folder.Write("foreign.Qel", "Hello there\r\n");
    folder.Write("empty.Qel", "");
    folder.Write("headless.Qel", "Qel Game System Format 2");
    struct Case {
        const char* File;
        const char* Text;
        LabelColour Colour;
    };
    const Case cases[] = {
        {"good.Qel", "Caf\xc3\xa9 & Co", LabelColour::ButtonText},
        {"old.Qel", "Old rules", LabelColour::ButtonText},
        {"future.Qel", "Not supported by version 2.00 of Qel", LabelColour::Red},
        {"foreign.Qel", "Not a valid Qel system file", LabelColour::Red},
        {"empty.Qel", "File format not recognised", LabelColour::Red},
        {"headless.Qel", "File format not recognised", LabelColour::Red},
        {"missing.Qel", "File format not recognised", LabelColour::Red},
        {"", "No file selected", LabelColour::Red},
    };
    for (const Case& c : cases) {
        // The folder is passed without a trailing separator, and the file is still found.
        FileLabel label = ExamineFile(folder.Path().string(), c.File);
        EXPECT_EQ(label.Text, c.Text) << c.File;
        EXPECT_EQ(label.Colour, c.Colour) << c.File;
        EXPECT_EQ(label.ConfirmEnabled(), c.Colour == LabelColour::ButtonText) << c.File;
    }
}

TEST(FileDialogTexts, FollowTheMode) {
    EXPECT_EQ(FileDialogCaption(FileDialogMode::Load), "Load game system");
    EXPECT_EQ(FileDialogCaption(FileDialogMode::Save), "Save as...");
    EXPECT_EQ(ConfirmCaption(FileDialogMode::Load), "&Load");
    EXPECT_EQ(ConfirmCaption(FileDialogMode::Save), "&Save");
}

}  // namespace
}  // namespace qel::editor
