// Where in a rules file a refusal of the whole file points, so that the refusal can name a line
// although the rules in memory no longer know where each value stood.
#pragma once

#include <string_view>

namespace qel::generator {

struct RulesPlace {
    enum class Kind {
        RaceCount,          // a refusal of the whole set of races
        ThiefSkillAbility,  // the ability whose score selects the thief-skill row
        LanguagesAbility,   // the ability whose score selects the languages value
        Race,               // the block of one race
        Class,              // the block of one class
    };
    Kind What = Kind::RaceCount;
    int Index = 0;  // the race or class, counted from 0 as in the file
};

// The 1-based line of the place in a rules file that the generator's reader has accepted: the
// first line of a race or class block, or the line of the value itself.
int LineOfPlace(std::string_view bytes, const RulesPlace& place);

}  // namespace qel::generator
