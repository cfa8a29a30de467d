#include "rules/generator_reader.h"

#include "rules/editor_model.h"
#include "rules/rules_format.h"

namespace qel {
namespace {

void ReadRace(LineReader& in, int index, Race& race, int classCount, int version) {
    race.Name = in.ReadText("the race's name");
    in.SetSection(RaceSection(index, race.Name));
    for (int a = 0; a < kAbilityCount; ++a) {
        At(race.MinScores, a) = in.ReadByte("minimum score");
        At(race.MaxScores, a) = in.ReadByte("maximum score");
    }
    for (std::int16_t& adj : race.ThiefAdj)
        adj = in.ReadInt16("thief-skill adjustment");
    int listed = in.ReadInt16("number of classes");
    race.AllowedClasses.assign(static_cast<std::size_t>(classCount), false);
    for (int i = 0; i < listed; ++i)
        race.AllowedClasses[static_cast<std::size_t>(
            in.ReadNumber(NumberType::ClassIndex, "class index", classCount))] = true;
    if (version == 2) {
        for (std::int16_t& adj : race.AbilityAdj)
            adj = in.ReadInt16("ability adjustment");
    } else {
        std::int64_t raised = in.ReadInt16("raised ability");
        std::int64_t lowered = in.ReadInt16("lowered ability");
        race.AbilityAdj = AdjustmentsFromVersion1(raised, lowered);
    }
}

void ReadClass(LineReader& in, int index, CharacterClass& cls) {
    cls.Name = in.ReadText("the class's name");
    in.SetSection(ClassSection(index, cls.Name));
    for (std::uint8_t& min : cls.MinScores)
        min = in.ReadByte("minimum score");
    cls.ExceptionalStrength = in.ReadNumber(NumberType::Flag, "exceptional strength") != 0;
    cls.ThiefSkills = in.ReadByte("thief-skill mask");
    for (std::int16_t& base : cls.ThiefBase)
        base = in.ReadInt16("thief-skill base");
    cls.ExtraThiefPoints = in.ReadInt16("extra thief-skill points");
    for (std::int16_t& dice : cls.GoldDice)
        dice = in.ReadInt16("starting-gold dice figure");
    for (std::int16_t& save : cls.SavingThrows)
        save = in.ReadInt16("saving throw");
    cls.WeaponProficiencies = in.ReadInt16("weapon proficiency slots");
    cls.NonweaponProficiencies = in.ReadInt16("nonweapon proficiency slots");
}

// The generator takes no more races or classes than the editor can hold: a roll judges every class
// of every race, and the editor could not open a larger file to mend it.
void RefuseCountAboveLimit(int count, int line, const char* what) {
    if (count > kEditorListLimit)
        throw LineReadFailure(Problem{line, std::string(what) + " " + std::to_string(count) +
                                                " is above the limit of " + std::to_string(kEditorListLimit)});
}

GameSystem ReadLayout(LineReader& in, int version) {
    GameSystem rules;
    CheckVersionLine(in, version);
    DeclaredCounts counts = ReadHeader(in, rules, NumberType::Byte);
    RefuseCountAboveLimit(counts.Races, counts.RacesLine, "race count");
    RefuseCountAboveLimit(counts.Classes, counts.ClassesLine, "class count");
    // A count of 0 or less sizes nothing; races cannot be read without classes to allow.
    if (counts.Classes > 0)
        rules.ResizeClasses(counts.Classes);
    if (counts.Races > 0 && counts.Classes <= 0)
        in.FailOnNextLine("a race block follows, but the class count is " + std::to_string(counts.Classes));
    // Each race is added as its block is read, so a count far beyond what the file holds costs
    // nothing before the file runs out.
    for (int r = 0; r < counts.Races; ++r) {
        in.SetSection(RaceSection(r));
        ReadRace(in, r, rules.Races.emplace_back(), rules.ClassCount(), version);
    }
    for (int c = 0; c < rules.ClassCount(); ++c) {
        in.SetSection(ClassSection(c));
        ReadClass(in, c, At(rules.Classes, c));
    }
    return rules;  // whatever follows the last class block is not looked at
}

}  // namespace

Result<GameSystem> ParseGeneratorRulesOfVersion(std::string_view bytes, int version) {
    return ReadWholeLayout(bytes, version, &ReadLayout);
}

Result<Versioned<GameSystem>> ParseGeneratorRulesFile(std::string_view bytes) {
    return ParseEitherVersion(bytes, &ParseGeneratorRulesOfVersion);
}

Result<Versioned<GameSystem>> ReadGeneratorRulesFile(const std::filesystem::path& path) {
    return ParseFile(path, &ParseGeneratorRulesFile);
}

}  // namespace qel
