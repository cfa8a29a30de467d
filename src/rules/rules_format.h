// What the two versions of the rules-file layout have in common, for the readers and the writer.
#pragma once

#include <string>
#include <string_view>

#include "rules/file_io.h"
#include "rules/line_reader.h"
#include "rules/model.h"

namespace qel {

inline constexpr std::string_view kVersion1FirstLine = "Qel System 1";
inline constexpr std::string_view kVersion2FirstLine = "Qel Game System Format 2";
inline constexpr std::string_view kRulesFileExtension = ".Qel";

// 1 or 2 when the line is exactly a version's first line (whole, case-sensitive), 0 otherwise.
int RulesFileVersion(std::string_view firstLine);

// Checks the first line against the version the reader expects.
void CheckVersionLine(LineReader& in, int version);

// The counts as a file states them.
struct DeclaredCounts {
    int Races = 0;
    int Classes = 0;
    int RacesLine = 0;  // where each count stands, for messages about it
    int ClassesLine = 0;
};

// Reads everything before the first race block: name, selectors, tables, counts, the three name
// lists. The selectors are read as bytes by the generator and as 16-bit numbers by the editor.
template <class Rules>
DeclaredCounts ReadHeader(LineReader& in, Rules& rules, NumberType selectorType) {
    in.SetSection("the header");
    rules.SystemName = in.ReadText("the name of the rules set");
    rules.WhichDex = static_cast<decltype(rules.WhichDex)>(in.ReadNumber(selectorType, "thief-skill ability"));
    rules.WhichInt = static_cast<decltype(rules.WhichInt)>(in.ReadNumber(selectorType, "languages ability"));
    in.SetSection("the modifier tables");
    for (int score = kLowestTableScore; score <= kHighestTableScore; ++score) {
        for (int skill = 0; skill < kThiefSkillCount; ++skill)
            rules.Tables.DexMod(score, skill) = in.ReadInt16("thief-skill adjustment");
        rules.Tables.IntMod(score) = in.ReadInt16("languages value");
    }
    in.SetSection("the header");
    DeclaredCounts counts;
    counts.Races = in.ReadInt16("race count");
    counts.RacesLine = in.LineNumber();
    counts.Classes = in.ReadInt16("class count");
    counts.ClassesLine = in.LineNumber();
    in.SetSection("the name lists");
    for (std::string& name : rules.Names.AbilityNames)
        name = in.ReadText("an ability name");
    for (std::string& name : rules.Names.ThiefSkillNames)
        name = in.ReadText("a thief-skill name");
    for (std::string& name : rules.Names.SavingThrowNames)
        name = in.ReadText("a saving-throw name");
    return counts;
}

// Version 1 stores a race's adjustments as the index of the ability raised by 1 and the index of
// the ability lowered by 1; any index outside 0..5 means no such adjustment.
AbilityAdjustments AdjustmentsFromVersion1(std::int64_t raised, std::int64_t lowered);

// Runs a program's reader over the bytes of a file: the rules come back only when the whole layout
// was read; otherwise the problem the reader met, naming the line.
template <class Rules>
Result<Rules> ReadWholeLayout(std::string_view bytes, int version, Rules (*readLayout)(LineReader&, int)) {
    LineReader in(bytes);
    try {
        return readLayout(in, version);
    } catch (const LineReadFailure& failure) {
        return failure.Error();
    }
}

// Rules read from a file, with the version its first line named.
template <class T>
struct Versioned {
    T Rules;
    int Version = 0;
};

// The refusal of a file whose first line names neither version.
Problem NotARulesFile();

// Picks the version by the first line, then parses with that version's reader.
template <class T>
Result<Versioned<T>> ParseEitherVersion(std::string_view bytes, Result<T> (*parse)(std::string_view, int)) {
    int version = RulesFileVersion(FirstLineOf(bytes));
    if (version == 0)
        return NotARulesFile();
    Result<T> rules = parse(bytes, version);
    if (!rules)
        return rules.Error();
    return Versioned<T>{std::move(rules.Value()), version};
}

// Reads the file at path and hands its bytes to parse; a file that cannot be read is refused as such.
template <class Parse>
auto ParseFile(const std::filesystem::path& path, Parse parse) -> decltype(parse(std::string_view())) {
    Result<std::string> bytes = ReadWholeFile(path);
    if (!bytes)
        return bytes.Error();
    return parse(bytes.Value());
}

// "the block of race 3" for messages, counted from 1; with the name once it is known.
std::string RaceSection(int race, std::string_view name = {});
std::string ClassSection(int cls, std::string_view name = {});

}  // namespace qel
