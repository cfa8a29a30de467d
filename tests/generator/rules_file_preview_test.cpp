/*
 * Checks the one-line preview of a rules file. Each case is written into a temporary folder,
 * examined, and its shown text and usable flag are compared with the case's. A known header
 * followed by a name line is enough, so later lines are never read. A newer format, other text, an
 * empty file and a file cut off before its name line are each refused with their own text.
 */
#include <gtest/gtest.h>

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
        RulesFileVerdict preview = ExamineRulesFile(folder.Write(c.name, c.bytes));
        EXPECT_EQ(preview.Text, c.text) << c.name;
        EXPECT_EQ(preview.Usable, c.usable) << c.name;
    }
    // A path that was never written gets the same refusal as an empty file.
    RulesFileVerdict missing = ExamineRulesFile(folder.Path() / "absent.Qel");
    EXPECT_EQ(missing.Text, "File format not recognised");
    EXPECT_FALSE(missing.Usable);
}

}  // namespace
}  // namespace qel::generator
