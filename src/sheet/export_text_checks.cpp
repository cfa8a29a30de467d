#include "sheet/export_text_checks.h"

#include <algorithm>
#include <cstdio>

namespace qel::sheet {
namespace {

bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

std::string DescribeControl(unsigned char c) {
    switch (c) {
        case '\r':
        case '\n':
            return "a line break";
        case '\t':
            return "a tab";
        case '\0':
            return "a NUL character";
        default: {
            char code[8];
            std::snprintf(code, sizeof code, "0x%02X", c);
            return std::string("the control character ") + code;
        }
    }
}

// Characters of a UTF-8 text: every byte but the continuation bytes of a longer character.
int CharacterCount(const std::string& text) {
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::optional<std::string> Check(const std::string& text, const std::string& whose) {
    for (char c : text)
        if (IsControl(static_cast<unsigned char>(c)))
            return whose + " holds " + DescribeControl(static_cast<unsigned char>(c)) + ", which an export cannot hold";
    // Laying out a page grows fast with the length of an unbroken text; no name needs more.
    if (const int length = CharacterCount(text); length > kLongestName)
        return whose + " is " + std::to_string(length) + " characters long, above the limit of " +
               std::to_string(kLongestName);
    return std::nullopt;
}

// Texts of the rules are named as the lists show them, counted from 1.
std::string Numbered(const char* kind, int index) {
    return std::string("the name of ") + kind + " " + std::to_string(index + 1);
}

}  // namespace

std::optional<std::string> UnprintableTextReason(const GameSystem& rules, const Character& character) {
    if (auto problem = Check(character.Name, "the character's name"))
        return problem;
    // Without a race and a class there is no sheet, and building it gives that reason.
    if (character.RaceIndex < 0 || character.RaceIndex >= rules.RaceCount() || character.ClassIndex < 0 ||
        character.ClassIndex >= rules.ClassCount())
        return std::nullopt;
    const CharacterClass& cls = At(rules.Classes, character.ClassIndex);
    if (auto problem = Check(At(rules.Races, character.RaceIndex).Name, "the race's name"))
        return problem;
    if (auto problem = Check(cls.Name, "the class's name"))
        return problem;
    for (int i = 0; i < kAbilityCount; ++i)
        if (auto problem = Check(At(rules.Names.AbilityNames, i), Numbered("ability", i)))
            return problem;
    for (int k = 0; k < kThiefSkillCount; ++k)
        if (((cls.ThiefSkills >> k) & 1) != 0)
            if (auto problem = Check(At(rules.Names.ThiefSkillNames, k), Numbered("thief skill", k)))
                return problem;
    for (int i = 0; i < kSavingThrowCount; ++i)
        if (auto problem = Check(At(rules.Names.SavingThrowNames, i), Numbered("saving throw", i)))
            return problem;
    return std::nullopt;
}

}  // namespace qel::sheet
