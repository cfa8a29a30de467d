#include <gtest/gtest.h>

#include "file_system_checks.h"
#include "generator/rules_file_preview.h"
#include "scripted.h"

namespace qel::generator {
namespace {

TEST(ExamineRulesFile, ShowsTheRulesSetNameOrWhyTheFileCannotBeUsed) {
    test::TempFolder folder;
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
        bool usable;
    };
    const Case cases[] = {
        {"good.Qel", "Qel Game System Format 2\r\nDark Sun\r\nbroken later\r\n", "Dark Sun", true},
        {"old.Qel", "Qel System 1\r\nOld Set\r\n", "Old Set", true},
        {"unnamed.Qel", "Qel Game System Format 2\r\n\r\n", "", true},
        {"accents.Qel", "Qel Game System Format 2\r\nCaf\xE9 Rules\r\n", "Caf\xC3\xA9 Rules", true},
        {"later.Qel", "Qel Game System Format 3\r\nFuture\r\n", "Not supported by version 2.10 of Qel", false},
        {"text.Qel", "Shopping list\r\nbread\r\n", "Not a valid Qel rules file", false},
        {"empty.Qel", "", "File format not recognised", false},
        {"cut.Qel", "Qel System 1\r\n", "File format not recognised", false},
    };
    for (const Case& c : cases) {
        RulesFilePreview preview = ExamineRulesFile(folder.Write(c.name, c.bytes));
        EXPECT_EQ(preview.Text, c.text) << c.name;
        EXPECT_EQ(preview.Usable, c.usable) << c.name;
    }
    RulesFilePreview missing = ExamineRulesFile(folder.Path() / "absent.Qel");
    EXPECT_EQ(missing.Text, "File format not recognised");
    EXPECT_FALSE(missing.Usable);
}

// The chooser shows a file's name while the player moves through the list: a named pipe must not
// hold it up, and a huge file costs no more than its first lines.
TEST(ExamineRulesFile, LooksOnlyAtTheFirstLinesOfARegularFile) {
    test::TempFolder folder;
    const std::filesystem::path pipe = folder.Path() / "pipe.Qel";
    qel::test::MakeNamedPipe(pipe);
    auto piped = qel::test::FinishesPromptly(pipe, [&] { return ExamineRulesFile(pipe); });
    ASSERT_TRUE(piped.has_value()) << "the named pipe held the chooser up";
    EXPECT_EQ(piped->Text, "File format not recognised");
    EXPECT_FALSE(piped->Usable);

    std::filesystem::path huge = folder.Write("huge.Qel", "Qel Game System Format 2\r\nVast\r\n");
    std::filesystem::resize_file(huge, 200u * 1024 * 1024);
    RulesFilePreview preview = ExamineRulesFile(huge);
    EXPECT_EQ(preview.Text, "Vast");
    EXPECT_TRUE(preview.Usable);
}

}  // namespace
}  // namespace qel::generator
