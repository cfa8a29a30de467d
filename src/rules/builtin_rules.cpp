/*
 * Builds the standard rules in memory: StandardNames and StandardTables give the names and the two
 * modifier tables, AddRaces gives six races through MakeRace, and AddClasses gives sixteen classes
 * from ClassRow records through MakeClass. BuildDefaultTerminologyAndTables returns only the
 * names, tables and two selectors, and BuildBuiltInRules adds races and then classes to that. The
 * race list and the class list meet only through class indices, so adding, removing or reordering
 * a class row changes which classes every race allows.
 */
#include "rules/builtin_rules.h"

#include <initializer_list>

namespace qel {
namespace {

Terminology StandardNames() {
    Terminology names;
    names.AbilityNames = {"Str", "Dex", "Con", "Int", "Wis", "Cha"};
    names.SavingThrowNames = {" vs poison, paralysis, or death magic", " vs petrification or polymorph",
                              " vs rod, staff, or wand", " vs breath weapon", " vs spell"};
    names.ThiefSkillNames = {"Pick Pockets",    "Open Locks",   "Find/Remove Traps", "Move Silently",
                             "Hide in Shadows", "Detect Noise", "Climb Walls",       "Read Languages"};
    return names;
}

ModifierTables StandardTables() {
    ModifierTables tables;
    // Languages by score: 2-8 give 1, 9-11 give 2, 12-13 give 3, 14-15 give 4, then one more per point.
    const std::int16_t languages[kTableRows] = {1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 4, 4, 5, 6, 7, 8};
    // Each figure goes to the row of the same index; if kTableRows is more than the 18 figures
    // listed, the remaining entries of the array are zero.
    for (int row = 0; row < kTableRows; ++row)
        At(tables.IntRows, row) = languages[row];

    // Thief-skill adjustments for skills 0 to 4 at scores 9 to 19; everything else is 0.
    const std::int16_t dex[11][5] = {
        {-15, -10, -10, -20, -10}, {-10, -5, -10, -15, -5}, {-5, 0, -5, -10, 0},  {0, 0, 0, -5, 0},
        {0, 0, 0, 0, 0},           {0, 0, 0, 0, 0},         {0, 0, 0, 0, 0},      {0, 5, 0, 0, 0},
        {5, 10, 0, 5, 5},          {10, 15, 5, 10, 10},     {15, 20, 10, 15, 15},
    };
    // The row is score minus 9, so score 19 with skill 1 takes dex[10][1], which is 20.
    for (int score = 9; score <= 19; ++score)
        for (int skill = 0; skill < 5; ++skill)
            tables.DexMod(score, skill) = dex[score - 9][skill];
    return tables;
}

Race MakeRace(const char* name, Scores min, Scores max, AbilityAdjustments adj, ThiefFigures thief,
              std::initializer_list<int> extraClasses) {
    Race race;
    race.Name = name;
    race.MinScores = min;
    race.MaxScores = max;
    race.AbilityAdj = adj;
    race.ThiefAdj = thief;
    // There are sixteen places, one for each row of AddClasses, and index c is a row position
    // there. That is why the human's extra list of 3 to 15, together with 0 to 2, allows every
    // class.
    race.AllowedClasses.assign(16, false);
    for (int c : {0, 1, 2})
        At(race.AllowedClasses, c) = true;  // Fighter, Cleric and Thief are open to all
    for (int c : extraClasses)
        At(race.AllowedClasses, c) = true;
    return race;
}

// One line of the class table. The thief-skill fields are not part of it and are left as
// CharacterClass gives them, except in the three classes that AddClasses sets by hand.
struct ClassRow {
    const char* name;
    Scores min;
    bool exceptionalStrength;
    std::array<std::int16_t, 3> gold;
    SavingThrowFigures saves;
    std::int16_t weapon;
    std::int16_t nonweapon;
};

CharacterClass MakeClass(const ClassRow& row) {
    CharacterClass c;
    c.Name = row.name;
    c.MinScores = row.min;
    c.ExceptionalStrength = row.exceptionalStrength;
    c.GoldDice = row.gold;
    c.SavingThrows = row.saves;
    c.WeaponProficiencies = row.weapon;
    c.NonweaponProficiencies = row.nonweapon;
    return c;
}

void AddRaces(GameSystem& rules) {
    rules.Races = {
        MakeRace("human", {3, 3, 3, 3, 3, 3}, {18, 18, 18, 18, 18, 18}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0},
                 {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}),
        MakeRace("dwarf", {8, 3, 11, 3, 3, 3}, {18, 17, 18, 18, 18, 17}, {0, 0, 1, 0, 0, -1},
                 {0, 10, 15, 0, 0, 0, -10, -5}, {}),
        MakeRace("elf", {3, 6, 7, 8, 3, 8}, {18, 18, 18, 18, 18, 18}, {0, 1, -1, 0, 0, 0}, {5, -5, 0, 5, 10, 5, 0, 0},
                 {3, 6, 11, 12}),
        MakeRace("gnome", {6, 3, 8, 6, 3, 3}, {18, 18, 18, 18, 18, 18}, {0, 0, 0, 1, -1, 0},
                 {0, 5, 10, 5, 5, 10, -15, 0}, {8}),
        MakeRace("half-elf", {3, 6, 6, 4, 3, 3}, {18, 18, 18, 18, 18, 18}, {0, 0, 0, 0, 0, 0},
                 {10, 0, 0, 0, 5, 0, 0, 0}, {3, 4, 5, 6, 10, 11, 12, 15}),
        MakeRace("halfling", {7, 7, 10, 6, 3, 3}, {18, 18, 18, 18, 17, 18}, {-1, 1, 0, 0, 0, 0},
                 {5, 5, 5, 10, 15, 5, -15, -5}, {}),
    };
}

void AddClasses(GameSystem& rules) {
    // Each group's classes share one set of saving throws, and the wizard group also shares one
    // set of gold figures, so changing a shared figure changes every class that uses it.
    const SavingThrowFigures warrior = {16, 18, 17, 20, 19};
    const SavingThrowFigures priest = {10, 14, 13, 16, 15};
    const SavingThrowFigures rogue = {13, 14, 12, 16, 15};
    const SavingThrowFigures wizard = {14, 11, 13, 15, 12};
    const std::array<std::int16_t, 3> wizardGold = {1, 4, 1};
    const ClassRow rows[] = {
        {"Fighter", {9, 2, 2, 2, 2, 2}, true, {5, 4, 0}, warrior, 4, 3},
        {"Cleric", {2, 2, 2, 2, 9, 2}, false, {3, 6, 0}, priest, 2, 4},
        {"Thief", {2, 9, 2, 2, 2, 2}, false, {2, 6, 0}, rogue, 2, 3},
        {"Mage", {2, 2, 2, 9, 2, 2}, false, wizardGold, wizard, 1, 4},
        {"Bard", {2, 12, 2, 13, 2, 15}, false, {2, 6, 0}, rogue, 2, 3},
        {"Druid", {2, 2, 2, 2, 12, 15}, false, {3, 6, 0}, priest, 2, 4},
        {"Ranger", {13, 13, 14, 2, 14, 2}, true, {5, 4, 0}, warrior, 4, 3},
        {"Paladin", {12, 2, 9, 2, 13, 17}, true, {5, 4, 0}, warrior, 4, 3},
        {"Illusionist", {2, 16, 2, 9, 2, 2}, false, wizardGold, wizard, 1, 4},
        {"Abjurer", {2, 2, 2, 9, 15, 2}, false, wizardGold, wizard, 1, 4},
        {"Conjurer", {2, 2, 15, 9, 2, 2}, false, wizardGold, wizard, 1, 4},
        {"Diviner", {2, 2, 2, 9, 16, 2}, false, wizardGold, wizard, 1, 4},
        {"Enchanter", {2, 2, 2, 9, 2, 16}, false, wizardGold, wizard, 1, 4},
        {"Invocer", {2, 2, 16, 9, 2, 2}, false, wizardGold, wizard, 1, 4},
        {"Necromancer", {2, 2, 2, 9, 16, 2}, false, wizardGold, wizard, 1, 4},
        {"Transmuter", {2, 15, 2, 9, 2, 2}, false, wizardGold, wizard, 1, 4},
    };
    for (const ClassRow& row : rows)
        rules.Classes.push_back(MakeClass(row));

    // Classes[2], [4] and [6] are Thief, Bard and Ranger only because rows lists them in those
    // places and Classes was empty before the loop. A reordered table would give these figures to
    // other classes.
    CharacterClass& thief = rules.Classes[2];
    thief.ThiefSkills = 255;
    thief.ThiefBase = {15, 10, 5, 10, 5, 15, 60, 0};
    thief.ExtraThiefPoints = 60;
    CharacterClass& bard = rules.Classes[4];
    // 225 sets bits 0, 5, 6 and 7, and the ranger's 24 sets bits 3 and 4. These are the same
    // places where each class's ThiefBase is nonzero. The ranger gets no ExtraThiefPoints here.
    bard.ThiefSkills = 225;
    bard.ThiefBase = {10, 0, 0, 0, 0, 20, 50, 5};
    bard.ExtraThiefPoints = 30;
    CharacterClass& ranger = rules.Classes[6];
    ranger.ThiefSkills = 24;
    ranger.ThiefBase = {0, 0, 0, 15, 10, 0, 0, 0};
}

}  // namespace

GameSystem BuildDefaultTerminologyAndTables() {
    GameSystem rules;
    rules.Names = StandardNames();
    rules.Tables = StandardTables();
    // 1 and 3 are the places of "Dex" and "Int" in the standard AbilityNames.
    rules.WhichDex = 1;
    rules.WhichInt = 3;
    return rules;
}

GameSystem BuildBuiltInRules() {
    GameSystem rules = BuildDefaultTerminologyAndTables();
    // Races are added before classes, but neither step reads the other's output, because each race
    // sizes its AllowedClasses to sixteen on its own.
    AddRaces(rules);
    AddClasses(rules);
    return rules;
}

}  // namespace qel
