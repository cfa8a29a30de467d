/*
 * Turns either the generator's GameSystem or the editor's EditorRules into one ordered JSON object
 * with the same keys in the same order. Header writes the shared leading keys, then each
 * RulesToJson overload appends a Races array built by RaceJson and a Classes array built by
 * ClassJson. The two overloads differ only in how they supply a race's allowed classes and a
 * class's exceptional strength value. Because ordered_json keeps keys in insertion order, the
 * order of the assignments below is the order of keys in the output.
 */
#include "cli/rules_json.h"

namespace qel::cli {
namespace {

using Json = nlohmann::ordered_json;

// Keys shared by both shapes: everything before the race and class lists.
template <class Rules>
Json Header(const Rules& rules, std::optional<int> version) {
    Json json;
    // A missing version is still written, as JSON null, so the Version key is present in every
    // output.
    json["Version"] = version ? Json(*version) : Json(nullptr);
    json["SystemName"] = rules.SystemName;
    json["WhichDex"] = rules.WhichDex;
    json["WhichInt"] = rules.WhichInt;
    Json dex = Json::array();
    // Each Dex row is converted on its own as ThiefFigures, while the Int rows are assigned as a
    // whole container.
    for (const ThiefFigures& row : rules.Tables.DexRows)
        dex.push_back(row);
    json["DexMod"] = dex;
    json["IntMod"] = rules.Tables.IntRows;
    json["AbilityNames"] = rules.Names.AbilityNames;
    json["ThiefSkillNames"] = rules.Names.ThiefSkillNames;
    json["SavingThrowNames"] = rules.Names.SavingThrowNames;
    return json;
}

template <class Race, class Classes>
Json RaceJson(const Race& race, const Classes& allowed) {
    Json json;
    json["Name"] = race.Name;
    json["MinScores"] = race.MinScores;
    json["MaxScores"] = race.MaxScores;
    json["ThiefAdj"] = race.ThiefAdj;
    json["AllowedClasses"] = allowed;
    json["AbilityAdj"] = race.AbilityAdj;
    return json;
}

template <class Class, class Flag>
Json ClassJson(const Class& cls, Flag exceptionalStrength) {
    Json json;
    json["Name"] = cls.Name;
    json["MinScores"] = cls.MinScores;
    json["ExceptionalStrength"] = exceptionalStrength;
    json["ThiefSkills"] = cls.ThiefSkills;
    json["ThiefBase"] = cls.ThiefBase;
    json["ExtraThiefPoints"] = cls.ExtraThiefPoints;
    json["GoldDice"] = cls.GoldDice;
    json["SavingThrows"] = cls.SavingThrows;
    json["WeaponProficiencies"] = cls.WeaponProficiencies;
    json["NonweaponProficiencies"] = cls.NonweaponProficiencies;
    return json;
}

}  // namespace

Json RulesToJson(const GameSystem& rules, std::optional<int> version) {
    Json json = Header(rules, version);
    Json races = Json::array();
    for (const Race& race : rules.Races) {
        // The generator keeps one allowed flag per class index; this turns them into the indices
        // whose flag is set, so flags {true, false, true} give [0, 2].
        std::vector<int> allowed;
        for (std::size_t c = 0; c < race.AllowedClasses.size(); ++c)
            if (race.AllowedClasses[c])
                allowed.push_back(static_cast<int>(c));
        // The editor overload passes race.Classes directly, so both overloads write AllowedClasses
        // as a list.
        races.push_back(RaceJson(race, allowed));
    }
    json["Races"] = races;
    Json classes = Json::array();
    for (const CharacterClass& cls : rules.Classes)
        classes.push_back(ClassJson(cls, cls.ExceptionalStrength));
    json["Classes"] = classes;
    return json;
}

Json RulesToJson(const EditorRules& rules, std::optional<int> version) {
    Json json = Header(rules, version);
    Json races = Json::array();
    for (const EditorRace& race : rules.Races)
        races.push_back(RaceJson(race, race.Classes));
    json["Races"] = races;
    Json classes = Json::array();
    for (const EditorClass& cls : rules.Classes)
        classes.push_back(ClassJson(cls, int{cls.ExceptionalStrength}));
    json["Classes"] = classes;
    return json;
}

}  // namespace qel::cli
