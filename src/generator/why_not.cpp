/*
 * Builds the "Why not?" explanation. ExplainWhyNot asks eligibility for each race's shortfalls,
 * and for each class's only when the character's race index is valid, turning each shortfall into
 * a phrase through DescribeShortfall. WhyNotLines then sets the refusals out as indented "Name:
 * reason" lines under headings. A race or class with no shortfall is left out, so an empty list
 * means all of them are allowed.
 */
#include "generator/why_not.h"

#include "rules/letter_case.h"
#include "rules/number_text.h"

namespace qel::generator {
namespace {

const std::string& AbilityName(const GameSystem& rules, int ability) {
    // at() throws std::out_of_range for an ability index outside the names list.
    return rules.Names.AbilityNames.at(static_cast<std::size_t>(ability));
}

std::string RaceName(const GameSystem& rules, int race) {
    // Gives the same capitalised form used for refusal names, class reasons and headings.
    return Capitalise(rules.Races.at(static_cast<std::size_t>(race)).Name);
}

Refusal MakeRefusal(const GameSystem& rules, const Character& character, int index, const std::string& name,
                    const Shortfalls& missing) {
    // The reasons keep the order of the shortfalls.
    Refusal refusal{index, name, {}};
    for (const Shortfall& shortfall : missing)
        refusal.Reasons.push_back(DescribeShortfall(rules, character, shortfall));
    return refusal;
}

void AddReasonLines(const std::vector<Refusal>& refusals, std::vector<std::string>& lines) {
    for (const Refusal& refusal : refusals)
        for (const std::string& reason : refusal.Reasons)
            lines.push_back("  " + refusal.Name + ": " + reason);
}

}  // namespace

std::string DescribeShortfall(const GameSystem& rules, const Character& character, const Shortfall& shortfall) {
    // With the ability name Con, score 9, limit 11 and ", needs at least ", this gives "Con 9,
    // needs at least 11".
    const auto scoreAndLimit = [&](const char* middle) {
        return AbilityName(rules, shortfall.Ability) + " " + FormatPlain(shortfall.Score) + middle +
               FormatPlain(shortfall.Limit);
    };
    switch (shortfall.Kind) {
        case ShortfallKind::BelowRaceMinimum:
            return scoreAndLimit(", needs at least ");
        case ShortfallKind::AboveRaceMaximum:
            return scoreAndLimit(", allows at most ");
        case ShortfallKind::BelowClassMinimum:
            return scoreAndLimit(" after adjustment, needs ");
        case ShortfallKind::NotOpenToRace:
            // Names the character's current race, and throws through at() if that index is out of
            // range.
            return "not open to " + RaceName(rules, character.RaceIndex);
        case ShortfallKind::NotARace:
            return "no race is chosen";
        case ShortfallKind::NotAClass:
            return "no such class";
    }
    // Reached only for a Kind value outside the listed cases.
    return "";
}

WhyNot ExplainWhyNot(const GameSystem& rules, const Character& character) {
    WhyNot why;
    for (int r = 0; r < rules.RaceCount(); ++r) {
        const Shortfalls missing = RaceShortfalls(rules, character, r);
        if (!missing.Empty())
            why.Races.push_back(MakeRefusal(rules, character, r, RaceName(rules, r), missing));
    }
    // Without a valid race, no class is judged: Race stays kNone and Classes stays empty.
    if (character.RaceIndex < 0 || character.RaceIndex >= rules.RaceCount())
        return why;
    why.Race = character.RaceIndex;
    for (int c = 0; c < rules.ClassCount(); ++c) {
        const Shortfalls missing = ClassShortfalls(rules, character, c);
        if (!missing.Empty())
            why.Classes.push_back(MakeRefusal(rules, character, c, Capitalise(At(rules.Classes, c).Name), missing));
    }
    return why;
}

std::vector<std::string> WhyNotLines(const GameSystem& rules, const WhyNot& why) {
    std::vector<std::string> lines;
    if (why.Races.empty()) {
        lines.push_back("These scores allow every race.");
    } else {
        lines.push_back("Races these scores do not allow:");
        AddReasonLines(why.Races, lines);
    }
    // The blank line separates the race section from the class section.
    lines.push_back("");
    // A negative Race means ExplainWhyNot stopped before judging classes.
    if (why.Race < 0) {
        // With 5 races that are all refused, the size equals RaceCount and the first wording is
        // chosen. Otherwise the race index itself was not valid.
        lines.push_back(static_cast<int>(why.Races.size()) == rules.RaceCount()
                            ? "No race allows these scores, so no class can be judged."
                            : "No race is chosen, so no class can be judged.");
        return lines;
    }
    const std::string race = RaceName(rules, why.Race);
    if (why.Classes.empty()) {
        lines.push_back(race + " offers every class to these scores.");
    } else {
        lines.push_back("Classes " + race + " does not offer with these scores:");
        AddReasonLines(why.Classes, lines);
    }
    return lines;
}

}  // namespace qel::generator
