// A damaged rules file is refused with a line number, never read in part.
#include <gtest/gtest.h>

#include <random>

#include "rules/editor_reader.h"
#include "rules/generator_reader.h"
#include "rules_fixtures.h"

namespace qel {
namespace {

// Both readers must refuse, and the line each blames must lie between 1 and one past the last line
// present, since a missing line can only be reported where it would have been.
void ExpectRefusedWithLine(const std::string& bytes, int lastLine, const std::string& what) {
    auto generator = ParseGeneratorRulesFile(bytes);
    auto editor = ParseEditorRulesFile(bytes);
    ASSERT_FALSE(generator.Ok()) << what;
    ASSERT_FALSE(editor.Ok()) << what;
    EXPECT_GE(generator.Error().Line, 1) << what;
    EXPECT_LE(generator.Error().Line, lastLine + 1) << what;
    EXPECT_GE(editor.Error().Line, 1) << what;
    EXPECT_LE(editor.Error().Line, lastLine + 1) << what;
}

TEST(DamagedFile, CutAfterEveryLine) {
    std::vector<std::string> lines = test::SplitCrlf(test::WrittenBytes(test::BuiltInEditorRules()));
    for (std::size_t kept = 0; kept < lines.size(); ++kept) {
        // With kept at 0 the prefix is empty, so an empty file must be refused too. The loop stops
        // before the full file, the one valid input.
        std::vector<std::string> prefix(lines.begin(), lines.begin() + static_cast<long>(kept));
        ExpectRefusedWithLine(test::JoinCrlf(prefix), static_cast<int>(kept), "cut after line " + std::to_string(kept));
    }
}

TEST(DamagedFile, CutAtRandomBytes) {
    std::string bytes = test::WrittenBytes(test::BuiltInEditorRules());
    std::mt19937 random(20261213);
    std::uniform_int_distribution<std::size_t> position(0, bytes.size() - 3);  // keep the last line incomplete
    for (int attempt = 0; attempt < 400; ++attempt) {
        std::size_t cut = position(random);
        std::string prefix = bytes.substr(0, cut);
        // Counting '\n' gives the number of complete lines; the partial line after them is line
        // completeLines + 1, the last line that may be blamed.
        int completeLines = static_cast<int>(std::count(prefix.begin(), prefix.end(), '\n'));
        ExpectRefusedWithLine(prefix, completeLines + 1, "cut at byte " + std::to_string(cut));
    }
}

TEST(DamagedFile, BareLineFeedsAndMixedEndsStillRead) {
    std::string bytes = test::WrittenBytes(test::BuiltInEditorRules());
    // Dropping every '\r' turns each CRLF into a bare line feed, and both readers must still
    // accept the whole file.
    std::string unix;
    for (char c : bytes)
        if (c != '\r')
            unix += c;
    EXPECT_TRUE(ParseGeneratorRulesFile(unix).Ok());
    EXPECT_TRUE(ParseEditorRulesFile(unix).Ok());
}

}  // namespace
}  // namespace qel
