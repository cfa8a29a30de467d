/*
 * Checks the two case helpers on plain and accented UTF-8 text. Capitalise changes only a leading
 * lower-case letter and LowerCase changes every upper-case one. Text they cannot change, such as
 * digits, signs, an empty string or a lone stray byte, comes back as it stood.
 */
#include <gtest/gtest.h>

#include "rules/letter_case.h"

namespace qel {
namespace {

TEST(LetterCase, CapitaliseRaisesOnlyTheFirstCharacter) {
    // The raised letter may be two bytes long, as with é, ÿ or œ; ÷ is a sign, not a letter, so it
    // is left as it is.
    const std::pair<std::string, std::string> cases[] = {
        {"half-elf", "Half-elf"},
        {"High Elf", "High Elf"},
        {"", ""},
        {"1st", "1st"},
        {"\u00E9lan", "\u00C9lan"},
        {"\u00FFr", "\u0178r"},
        {"\u0153uvre", "\u0152uvre"},
        {"dwarf fighter", "Dwarf fighter"},
        {"\u00F7x", "\u00F7x"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Capitalise(text), expected) << text;
}

TEST(LetterCase, LowerCaseLowersEveryLetter) {
    const std::pair<std::string, std::string> cases[] = {
        {"High Elf", "high elf"}, {"\u00C9LAN \u0178", "\u00E9lan \u00FF"}, {"\u00D7 1-A", "\u00D7 1-a"}, {"", ""},
        {"\xC3", "\xC3"},  // a stray byte stays
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(LowerCase(text), expected) << text;
}

}  // namespace
}  // namespace qel
