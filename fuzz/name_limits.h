// What the readers promise about the size of what they read: no name longer than kLongestName
// characters, and no more races or classes than the editor holds.
#pragma once

#include <string>

#include "fuzz_check.h"
#include "rules/editor_model.h"

namespace qel::fuzz {

// Characters of a UTF-8 text (the readers decode each byte of a rules file to one character).
inline int CharacterCount(const std::string& utf8) {
    int count = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

inline void RequireShortName(const std::string& name) {
    Require(CharacterCount(name) <= kLongestName, "no name read is longer than 255 characters");
}

template <class Rules>
void RequireNamesAndCountsWithinLimits(const Rules& rules) {
    RequireShortName(rules.SystemName);
    for (const std::string& name : rules.Names.AbilityNames)
        RequireShortName(name);
    for (const std::string& name : rules.Names.ThiefSkillNames)
        RequireShortName(name);
    for (const std::string& name : rules.Names.SavingThrowNames)
        RequireShortName(name);
    for (const auto& race : rules.Races)
        RequireShortName(race.Name);
    for (const auto& cls : rules.Classes)
        RequireShortName(cls.Name);
    Require(rules.RaceCount() <= kEditorListLimit, "at most 255 races are read");
    Require(rules.ClassCount() <= kEditorListLimit, "at most 255 classes are read");
}

}  // namespace qel::fuzz
