/*
 * Turns a character, the rules and the figures drawn for its class into the printed sheet.
 * BuildCharacterSheet checks the race, class and ability indices before indexing with them, and
 * copies the class's fixed figures. It then reads languages from the row of the ability the rules
 * name by WhichInt and, only for a class with thief skills, each skill from the row of the
 * WhichDex ability. A score below the lowest table row stops it with a reason rather than a partly
 * filled sheet.
 */
#include "sheet/character_sheet.h"

#include "rules/letter_case.h"

namespace qel::sheet {
namespace {

bool ValidIndex(int index, int count) {
    return index >= 0 && index < count;
}

// A score below the tables' first row has no row at all; only custom rules can produce one.
std::string MissingRowReason(const GameSystem& rules, int ability, int score) {
    return "the adjusted " + At(rules.Names.AbilityNames, ability) + " score of " + std::to_string(score) +
           " is below " + std::to_string(kLowestTableScore) + ", the lowest score the modifier tables hold";
}

}  // namespace

// Scores above the top row share it, so 23 reads row kHighestTableScore; scores below are not
// raised, and callers check them first.
int TableRow(int adjustedScore) {
    return adjustedScore > kHighestTableScore ? kHighestTableScore : adjustedScore;
}

Result<CharacterSheet> BuildCharacterSheet(const GameSystem& rules, const Character& character,
                                           const ClassFigures& figures) {
    // Every index is checked before At uses it below.
    if (!ValidIndex(character.RaceIndex, rules.RaceCount()))
        return Problem{0, "no race is chosen"};
    if (!ValidIndex(character.ClassIndex, rules.ClassCount()))
        return Problem{0, "no class is chosen"};
    if (!ValidIndex(rules.WhichInt, kAbilityCount) || !ValidIndex(rules.WhichDex, kAbilityCount))
        return Problem{0, "the rules name no ability for languages or thief skills"};
    const Race& race = At(rules.Races, character.RaceIndex);
    const CharacterClass& cls = At(rules.Classes, character.ClassIndex);

    CharacterSheet sheet;
    sheet.Name = character.Name;
    sheet.RaceAndClass = Capitalise(race.Name + " " + cls.Name);
    sheet.Scores = character.AdjustedScores;
    // The percentile shows only when the class allows it and the first adjusted score is exactly
    // 18.
    sheet.HasPercentile = cls.ExceptionalStrength && sheet.Scores[0] == 18;
    sheet.Percentile = figures.StrengthPercentile;
    sheet.Gold = figures.StartingGold;
    sheet.WeaponSlots = cls.WeaponProficiencies;
    sheet.NonweaponSlots = cls.NonweaponProficiencies;
    sheet.SkillMask = cls.ThiefSkills;
    sheet.ExtraPoints = cls.ExtraThiefPoints;
    sheet.Saves = cls.SavingThrows;

    const int intScore = sheet.Scores[rules.WhichInt];
    if (intScore < kLowestTableScore)
        return Problem{0, MissingRowReason(rules, rules.WhichInt, intScore)};
    sheet.Languages = rules.Tables.IntMod(TableRow(intScore));

    // That ability's score is checked only when a skill is shown, so a low score does not stop a
    // class without skills.
    if (sheet.SkillMask != 0) {
        const int dexScore = sheet.Scores[rules.WhichDex];
        if (dexScore < kLowestTableScore)
            return Problem{0, MissingRowReason(rules, rules.WhichDex, dexScore)};
        // Each skill is base plus table entry plus racial adjustment, summed in int: base 10,
        // entry 5 and adjustment -5 give 10.
        for (int k = 0; k < kThiefSkillCount; ++k)
            if (sheet.HasSkill(k))
                At(sheet.SkillValues, k) =
                    At(cls.ThiefBase, k) + rules.Tables.DexMod(TableRow(dexScore), k) + At(race.ThiefAdj, k);
    }
    return sheet;
}

}  // namespace qel::sheet
