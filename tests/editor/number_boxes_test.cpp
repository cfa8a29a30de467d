/*
 * Tests for the text helpers behind the editor's number boxes. FormatSigned shows a box's leading
 * number with a sign. HasLeadingNumber and ReadBox read that number, with ReadBox rounding half to
 * even. CheckNumberBoxes refuses the first box whose rounded number its width cannot hold, and
 * NameInMessage names a box inside messages.
 */
#include "editor/number_boxes.h"

#include <gtest/gtest.h>

namespace qel::editor {
namespace {

// Leading blanks are skipped and the number that starts the text is kept, so "  12x" gives +12.
// Zero in any form gives an empty box, and trailing fraction zeros go, so "1.50" gives +1.5. The
// text "+-5" has no number at all.
TEST(FormatSigned, ShowsTheLeadingNumberWithItsSign) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"5", "+5"},      {"-3", "-3"},  {"0", ""},       {"-0", ""},       {"abc", ""},  {"", ""},
        {"+3", "+3"},     {"007", "+7"}, {"2.5", "+2.5"}, {"  12x", "+12"}, {"-4", "-4"}, {"0.0", ""},
        {"1.50", "+1.5"}, {"3.", "+3"},  {"-", ""},       {" -12 ", "-12"}, {"+-5", ""},  {".5", "+0.5"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(FormatSigned(text), shown) << "text \"" << text << "\"";
}

// Feeding the output back in must change nothing, so a box can be reformatted any number of times.
TEST(FormatSigned, ItsOwnOutputIsStable) {
    for (const char* text : {"+5", "-3", "+2.5", ""})
        EXPECT_EQ(FormatSigned(FormatSigned(text)), FormatSigned(text));
}

// Only the first failure is reported. 255 fits a byte but 256 does not, so Dex is named and the
// Con box after it is never mentioned.
TEST(CheckNumberBoxes, RefusesTheFirstValueItsFieldCannotHold) {
    std::vector<NumberBox> boxes = {{"The minimum score for Str", "255", NumberType::Byte},
                                    {"The maximum score for Dex", "256", NumberType::Byte},
                                    {"The adjustment for Con", "-40000", NumberType::Int16}};
    std::optional<Message> refusal = CheckNumberBoxes(boxes);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->Text, "The maximum score for Dex must be a number from 0 to 255.");
    EXPECT_EQ(refusal->Title, "Number out of range");
    EXPECT_TRUE(refusal->Beep);
}

// 255.5 rounds to 256 and is refused, while 255.4 rounds to 255 and passes. A text with no number
// passes unless the box is required, and a huge number is refused rather than wrapped.
TEST(CheckNumberBoxes, JudgesTheRoundedLeadingNumber) {
    struct Case {
        const char* Text;
        NumberType Width;
        bool Required;
        bool Accepted;
    };
    const Case cases[] = {
        {"-1", NumberType::Byte, false, false},
        {"255.4", NumberType::Byte, false, true},
        {"255.5", NumberType::Byte, false, false},
        {"12abc", NumberType::Byte, false, true},
        {"abc", NumberType::Byte, false, true},
        {"abc", NumberType::Byte, true, false},
        {"", NumberType::Int16, true, false},
        {"-32768", NumberType::Int16, true, true},
        {"32767", NumberType::Int16, false, true},
        {"32768", NumberType::Int16, false, false},
        {"99999999999999999999", NumberType::Int16, false, false},
    };
    for (const Case& c : cases) {
        bool accepted = !CheckNumberBoxes({{"box", c.Text, c.Width, c.Required}});
        EXPECT_EQ(accepted, c.Accepted) << "text \"" << c.Text << "\"";
    }
}

// A tab before the number is skipped like a space, but a tab before a letter still leaves no
// number.
TEST(NumberBoxes, ALeadingTabReadsAsABlank) {
    EXPECT_EQ(FormatSigned("\t5"), "+5");
    EXPECT_EQ(FormatSigned(" \t-3"), "-3");
    EXPECT_TRUE(HasLeadingNumber("\t12"));
    EXPECT_FALSE(CheckNumberBoxes({{"box", "\t12", NumberType::Byte, true}}));
    EXPECT_EQ(ReadBox<std::uint8_t>("\t12"), 12);
    EXPECT_FALSE(HasLeadingNumber("\tx"));
}

// A label is trimmed. A blank or whitespace-only label gives the kind followed by the index plus
// one, so index 7 becomes "thief skill 8".
TEST(NameInMessage, NamesAsTheWindowsLabelOrCountsFromOne) {
    struct Case {
        const char* Name;
        const char* Kind;
        int Index;
        const char* Expected;
    };
    const Case cases[] = {
        {"Str", "ability", 0, "Str"},      {" vs spell", "number", 4, "vs spell"},
        {"", "ability", 0, "ability 1"},   {"  ", "thief skill", 7, "thief skill 8"},
        {"\t", "ability", 5, "ability 6"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameInMessage(c.Name, c.Kind, c.Index), c.Expected) << "name \"" << c.Name << "\"";
}

// Ties go to the even neighbour, so 2.5 reads as 2 and -3.5 reads as -4.
TEST(ReadBox, RoundsHalfToEven) {
    EXPECT_EQ(ReadBox<std::uint8_t>("12abc"), 12);
    EXPECT_EQ(ReadBox<std::uint8_t>("abc"), 0);
    EXPECT_EQ(ReadBox<std::int16_t>("2.5"), 2);
    EXPECT_EQ(ReadBox<std::int16_t>("-3.5"), -4);
}

}  // namespace
}  // namespace qel::editor
