/*
 * Parses a rules file into the editor's EditorRules. ReadLayout checks the version line and reads
 * the header and its two counts, then reads every race block and after them every class block. Any
 * bad field or count is raised as a LineReadFailure that carries the line number. The public
 * functions hand the layout reader to shared format helpers, which pick the version and read the
 * file.
 */
#include "rules/editor_reader.h"

#include "rules/rules_format.h"

namespace qel {
namespace {

// The editor holds at most 255 races, classes, or classes in one race.
void CheckCount(int count, int line, const std::string& what, bool zeroAllowed) {
    // A race count of 300 gives "race count 300 is above the limit of 255", and a class count of 0
    // gives "class count 0 is not at least 1". The upper check comes first, so only one message
    // appears.
    std::string problem = count > kEditorListLimit       ? " is above the limit of 255"
                          : (count <= 0 && !zeroAllowed) ? " is not at least 1"
                                                         : "";
    if (!problem.empty())
        throw LineReadFailure(Problem{line, what + " " + std::to_string(count) + problem});
}

void ReadRace(LineReader& in, int index, EditorRace& race, int version) {
    race.Name = in.ReadText("the race's name");
    // The section is set again once the name is known, so errors from later fields name the race
    // as well as its index.
    in.SetSection(RaceSection(index, race.Name));
    for (int a = 0; a < kAbilityCount; ++a) {
        At(race.MinScores, a) = in.ReadByte("minimum score");
        At(race.MaxScores, a) = in.ReadByte("maximum score");
    }
    for (std::int16_t& adj : race.ThiefAdj)
        adj = in.ReadInt16("thief-skill adjustment");
    // Because zero is allowed here, a negative count also passes and the loop below reads no class
    // index. The indices are kept as read and are not checked against the class count.
    int listed = in.ReadInt16("number of classes");
    CheckCount(listed, in.LineNumber(), "number of classes", true);
    for (int i = 0; i < listed; ++i)
        race.Classes.push_back(in.ReadInt16("class index"));
    // Any version other than 2 takes the version-1 pair of bytes.
    if (version == 2) {
        for (std::int16_t& adj : race.AbilityAdj)
            adj = in.ReadInt16("ability adjustment");
    } else {
        std::int64_t raised = in.ReadByte("raised ability");
        std::int64_t lowered = in.ReadByte("lowered ability");
        race.AbilityAdj = AdjustmentsFromVersion1(raised, lowered);
    }
}

void ReadClass(LineReader& in, int index, EditorClass& cls) {
    cls.Name = in.ReadText("the class's name");
    in.SetSection(ClassSection(index, cls.Name));
    for (std::uint8_t& min : cls.MinScores)
        min = in.ReadByte("minimum score");
    cls.ExceptionalStrength = in.ReadByte("exceptional strength");
    cls.ThiefSkills = in.ReadByte("thief-skill mask");
    for (std::uint8_t& base : cls.ThiefBase)
        base = in.ReadByte("thief-skill base");
    cls.ExtraThiefPoints = in.ReadInt16("extra thief-skill points");
    for (std::int16_t& dice : cls.GoldDice)
        dice = in.ReadInt16("starting-gold dice figure");
    for (std::uint8_t& save : cls.SavingThrows)
        save = in.ReadByte("saving throw");
    cls.WeaponProficiencies = in.ReadByte("weapon proficiency slots");
    cls.NonweaponProficiencies = in.ReadByte("nonweapon proficiency slots");
}

EditorRules ReadLayout(LineReader& in, int version) {
    EditorRules rules;
    CheckVersionLine(in, version);
    DeclaredCounts counts = ReadHeader(in, rules, NumberType::Int16);
    CheckCount(counts.Races, counts.RacesLine, "race count", false);
    CheckCount(counts.Classes, counts.ClassesLine, "class count", false);
    // After the checks both counts lie in 1 to 255, so sizing the lists before reading any block
    // allocates little.
    rules.Races.resize(static_cast<std::size_t>(counts.Races));
    rules.Classes.resize(static_cast<std::size_t>(counts.Classes));
    for (int r = 0; r < counts.Races; ++r) {
        in.SetSection(RaceSection(r));
        ReadRace(in, r, At(rules.Races, r), version);
    }
    for (int c = 0; c < counts.Classes; ++c) {
        in.SetSection(ClassSection(c));
        ReadClass(in, c, At(rules.Classes, c));
    }
    return rules;
}

}  // namespace

Result<EditorRules> ParseEditorRulesOfVersion(std::string_view bytes, int version) {
    return ReadWholeLayout(bytes, version, &ReadLayout);
}

Result<Versioned<EditorRules>> ParseEditorRulesFile(std::string_view bytes) {
    return ParseEitherVersion(bytes, &ParseEditorRulesOfVersion);
}

Result<Versioned<EditorRules>> ReadEditorRulesFile(const std::filesystem::path& path) {
    return ParseFile(path, &ParseEditorRulesFile);
}

}  // namespace qel
