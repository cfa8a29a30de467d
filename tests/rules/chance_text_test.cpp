/*
 * Runs FormatChance over a table of probabilities and the text each must give: "1 in N rolls" with
 * N rounded to two significant digits and commas between thousands, then the percentage with two
 * significant digits. Exactly 1 reads "every roll" and 0 reads "never". Trace: 1/1234 gives N of
 * 1,234, shown as 1,200, and 0.081 %.
 */
#include "rules/chance_text.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

struct ChanceCase {
    double Probability;
    const char* Text;
};

class ChanceText : public testing::TestWithParam<ChanceCase> {};

TEST_P(ChanceText, ReadsAsOneInNRollsWithTwoSignificantDigits) {
    EXPECT_EQ(FormatChance(GetParam().Probability), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChanceText,
    testing::Values(ChanceCase{1.0 / 750.0, "1 in 750 rolls (0.13 %)"},
                    ChanceCase{1.3e-9, "1 in 770,000,000 rolls (0.00000013 %)"}, ChanceCase{1.0, "every roll (100 %)"},
                    // Near certain is not certain: 1/0.9999 = 1.0001.
                    ChanceCase{0.9999, "1 in 1.0 rolls (100 %)"}, ChanceCase{0.5, "1 in 2.0 rolls (50 %)"},
                    ChanceCase{1.0 / 81.0, "1 in 81 rolls (1.2 %)"},
                    // 1/0.0996 = 10.04, and 9.96 % rounds up into the next decade.
                    ChanceCase{0.0996, "1 in 10 rolls (10 %)"}, ChanceCase{1.0 / 1234.0, "1 in 1,200 rolls (0.081 %)"},
                    ChanceCase{0.0, "never (0 %)"}));

}  // namespace
}  // namespace qel
