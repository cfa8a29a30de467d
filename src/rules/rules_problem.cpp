/*
 * Words the parts of a problem for display: labels for races and classes by name or by a number
 * counted from 1, ability names with a numbered fallback, and the caption of the window box that a
 * problem points at.
 */
#include "rules/rules_problem.h"

namespace qel {
namespace {

// A named block is quoted, and a nameless one is numbered from 1, so index 0 with no name gives
// "race 1".
std::string Label(const char* kind, const std::string& name, int index) {
    if (name.empty())
        return std::string(kind) + " " + std::to_string(index + 1);
    return std::string(kind) + " \"" + name + "\"";
}

// Index 0 and index 1 name the dice; every other index, 2 included, names the bonus.
const char* GoldBoxName(int figure) {
    switch (figure) {
        case 0:
            return "starting-gold dice count";
        case 1:
            return "starting-gold die sides";
        default:
            return "starting-gold bonus";
    }
}

}  // namespace

// An ability outside 0 to kAbilityCount-1, or one with an empty name, falls back to its number
// counted from 1; for example, -1 gives "ability 0".
std::string AbilityName(const Terminology& names, int ability) {
    if (ability < 0 || ability >= kAbilityCount)
        return "ability " + std::to_string(ability + 1);
    const std::string& name = At(names.AbilityNames, ability);
    return name.empty() ? "ability " + std::to_string(ability + 1) : name;
}

std::string DescribeBox(const Terminology& names, const RulesBox& box) {
    switch (box.What) {
        case RulesBox::Field::RaceMin:
            return "Min of " + AbilityName(names, box.Index);
        case RulesBox::Field::RaceMax:
            return "Max of " + AbilityName(names, box.Index);
        case RulesBox::Field::RaceAdj:
            return "Adj of " + AbilityName(names, box.Index);
        case RulesBox::Field::RaceName:
            return "race name";
        case RulesBox::Field::RaceClasses:
            return "class list";
        case RulesBox::Field::ClassName:
            return "class name";
        case RulesBox::Field::ClassMin:
            return "Min Scores of " + AbilityName(names, box.Index);
        case RulesBox::Field::ClassGold:
            return GoldBoxName(box.Index);
        case RulesBox::Field::ThiefSkillAbility:
            return "thief-skill ability";
        case RulesBox::Field::LanguagesAbility:
            return "languages ability";
        case RulesBox::Field::None:
            break;
    }
    // Field::None, like any value outside the listed fields, gives an empty caption.
    return "";
}

std::string RaceLabel(const std::string& name, int race) {
    return Label("race", name, race);
}
std::string ClassLabel(const std::string& name, int cls) {
    return Label("class", name, cls);
}

}  // namespace qel
