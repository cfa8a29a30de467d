/*
 * Pins down how the rules files' numbers are read, range-checked and written. ReadNumber skips
 * leading blanks, takes a sign only where it touches the digits, rounds a fraction and ignores
 * what follows. Its quick path must agree with number_text_detail::ReadAnyNumber, values too big
 * to hold saturate, and both written forms must read back unchanged.
 */
#include <gtest/gtest.h>

#include <string>

#include "rules/number_text.h"

namespace qel {
namespace {

struct ReadCase {
    const char* text;
    std::int64_t expected;
};

TEST(ReadNumber, FollowsTheOneReadingRule) {
    // Exact halves go to the even neighbour: 2.5 reads 2, 3.5 reads 4, -2.5 reads -2 and -3.5
    // reads -4. Anything past a half, as in 2.51 or .51, rounds away. A sign parted from its
    // digits, as in "- 5", reads 0.
    const ReadCase cases[] = {
        {"  12abc", 12}, {"abc", 0},   {"", 0},        {"2.5", 2},      {"3.5", 4},  {"-0.5", 0},
        {"+7", 7},       {" 40 ", 40}, {"-5", -5},     {"\t 9", 9},     {"2.51", 3}, {"2.49", 2},
        {"-2.5", -2},    {"-3.5", -4}, {"1.50000", 2}, {"1.500001", 2}, {"0.5", 0},  {".5", 0},
        {".51", 1},      {"-", 0},     {"- 5", 0},     {"12 34", 12},   {"7.", 7},   {"255", 255},
    };
    for (const ReadCase& c : cases)
        EXPECT_EQ(ReadNumber(c.text), c.expected) << '"' << c.text << '"';
}

// The short forms a rules file is full of are read by a quicker path; every text on either side
// of its edges (other blanks and signs, ten digits, a fraction, more text after) must read as the
// general reader reads it.
TEST(ReadNumber, QuickPathAgreesWithTheGeneralReader) {
    // Nine prefixes, nine digit runs and ten suffixes give 810 texts, and each must read the same
    // both ways.
    const char* const prefixes[] = {"", " ", "-", "+", "  ", "\t", " -", "- ", "x"};
    const char* const digits[] = {
        "", "0", "7", "12", "255", "32767", "123456789", "1234567890", "99999999999999999999"};
    const char* const suffixes[] = {"", " ", "  ", "\t", ".5", ".51", ".", "x", " 3", "0"};
    for (const char* prefix : prefixes)
        for (const char* number : digits)
            for (const char* suffix : suffixes) {
                const std::string text = std::string(prefix) + number + suffix;
                EXPECT_EQ(ReadNumber(text), number_text_detail::ReadAnyNumber(text)) << '"' << text << '"';
            }
    EXPECT_EQ(ReadNumber(" 123456789 "), 123456789);
    EXPECT_EQ(ReadNumber("-32768"), -32768);
    EXPECT_EQ(ReadNumber("-0"), 0);
}

TEST(ReadNumber, HugeValuesSaturateAndStillFailRangeChecks) {
    // Twenty-nine nines do not fit in int64. The reader clamps rather than wraps, so the result
    // stays above the Int16 maximum and the range check still refuses it.
    std::int64_t huge = ReadNumber("99999999999999999999999999999");
    EXPECT_GT(huge, 32767);
    EXPECT_FALSE(FitsNumberType(huge, NumberType::Int16));
    EXPECT_LT(ReadNumber("-99999999999999999999999999999"), -32768);
}

TEST(NumberTypes, RangesPerType) {
    struct Case {
        std::int64_t value;
        NumberType type;
        // Only ClassIndex uses this count: an index fits from 0 to count minus 1, so with a count
        // of 0 no index fits.
        int classCount;
        bool fits;
    };
    const Case cases[] = {
        {0, NumberType::Byte, 0, true},         {255, NumberType::Byte, 0, true},
        {256, NumberType::Byte, 0, false},      {-1, NumberType::Byte, 0, false},
        {-32768, NumberType::Int16, 0, true},   {32767, NumberType::Int16, 0, true},
        {32768, NumberType::Int16, 0, false},   {-32769, NumberType::Int16, 0, false},
        {-70000, NumberType::Flag, 0, true},    {0, NumberType::ClassIndex, 3, true},
        {2, NumberType::ClassIndex, 3, true},   {3, NumberType::ClassIndex, 3, false},
        {-1, NumberType::ClassIndex, 3, false}, {0, NumberType::ClassIndex, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitsNumberType(c.value, c.type, c.classCount), c.fits) << c.value << " as " << int(c.type);
    // ReadNumberAs reads first and then checks the range, giving nullopt when the value does not
    // fit the type.
    EXPECT_EQ(ReadNumberAs("256", NumberType::Byte), std::nullopt);
    EXPECT_EQ(ReadNumberAs(" 255 ", NumberType::Byte), 255);
}

TEST(NumberForms, SignPaddedAndPlain) {
    // The padded form puts a blank where a minus would stand, so a value that is not negative gets
    // one leading space and both forms stay the same width.
    EXPECT_EQ(FormatSignPadded(40), " 40");
    EXPECT_EQ(FormatSignPadded(0), " 0");
    EXPECT_EQ(FormatSignPadded(-5), "-5");
    EXPECT_EQ(FormatPlain(40), "40");
    EXPECT_EQ(FormatPlain(0), "0");
    EXPECT_EQ(FormatPlain(-5), "-5");
    for (std::int64_t v : {-32768, -1, 0, 1, 32767}) {
        EXPECT_EQ(ReadNumber(FormatSignPadded(v)), v);
        EXPECT_EQ(ReadNumber(FormatSignPadded(v) + " "), v);  // the padded form with its trailing blank
    }
}

}  // namespace
}  // namespace qel
