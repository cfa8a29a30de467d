// One thing wrong with a rules set: a refusal (the generator will not install the rules) or a
// warning (the rules load, but almost certainly not as their author meant). Each names where it
// lies: the race or class, and the box of the editor's race or class window that holds the value.
#pragma once

#include <string>

#include "rules/model.h"
#include "rules/rules_places.h"

namespace qel {

// A box of the editor's race or class window, or of its modifier tables window for the two
// ability selectors. Index is the ability (or the gold figure: 0 dice, 1 sides, 2 bonus).
struct RulesBox {
    enum class Field {
        None,
        RaceName,
        RaceMin,
        RaceMax,
        RaceAdj,
        RaceClasses,
        ClassName,
        ClassMin,
        ClassGold,
        ThiefSkillAbility,
        LanguagesAbility,
    };
    Field What = Field::None;
    int Index = 0;

    bool operator==(const RulesBox&) const = default;
};

enum class ProblemLevel { Refusal, Warning };

struct RulesProblem {
    ProblemLevel Level = ProblemLevel::Refusal;
    RulesPlace Place;
    RulesBox Box;
    std::string Reason;  // names the race or class first: "race \"elf\": ..."

    bool operator==(const RulesProblem&) const = default;
};

// An ability as the windows label it; a nameless one as "ability 2" (counted from 1).
std::string AbilityName(const Terminology& names, int ability);

// The box as the window labels it: "Adj of Wis", "starting-gold dice count", "class list".
std::string DescribeBox(const Terminology& names, const RulesBox& box);

// "race "Elf"", or "race 3" (counted from 1) for a race without a name; the same for classes.
std::string RaceLabel(const std::string& name, int race);
std::string ClassLabel(const std::string& name, int cls);

}  // namespace qel
