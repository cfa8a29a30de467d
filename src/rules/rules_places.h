// Where in a rules set a problem lies: the race or class (or the whole set, or one of the two
// ability selectors) and the line of the rules file where that place begins, so that a problem can
// name a line although the rules in memory no longer know where each value stood.
#pragma once

#include <string_view>
#include <vector>

#include "rules/editor_model.h"

namespace qel {

struct RulesPlace {
    enum class Kind {
        RaceCount,          // a problem of the whole set of races
        ThiefSkillAbility,  // the ability whose score selects the thief-skill row
        LanguagesAbility,   // the ability whose score selects the languages value
        Race,               // the block of one race
        Class,              // the block of one class
        Term,               // one of the 19 names of abilities, thief skills and saving throws, in file order
    };
    Kind What = Kind::RaceCount;
    int Index = 0;  // the race or class, counted from 0 as in the file

    bool operator==(const RulesPlace&) const = default;
};

// The 1-based line of the place in a rules file that the generator's reader has accepted: the
// first line of a race or class block, or the line of the value itself.
int LineOfPlace(std::string_view bytes, const RulesPlace& place);

// The same for many places of one file: the file is gone through once, when this is made, and
// every line is then looked up at once, however many problems name a line.
class RulesFileLines {
  public:
    explicit RulesFileLines(std::string_view bytes);
    // 0 for a place the file does not hold.
    int LineOf(const RulesPlace& place) const;

  private:
    std::vector<int> raceLines_;  // where each race block begins
    int firstClassLine_ = 0;      // where the first class block begins; 0 if the file ends before
};

// The same line in the file the editor would write for these rules (the current layout).
int LineOfPlace(const EditorRules& rules, const RulesPlace& place);

}  // namespace qel
