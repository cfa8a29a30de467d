#include "rules/rules_places.h"

#include "rules/line_reader.h"
#include "rules/rules_format.h"

namespace qel {
namespace {

// The fixed lines at the top of both versions of the layout.
constexpr int kThiefSkillAbilityLine = 3;
constexpr int kLanguagesAbilityLine = 4;
constexpr int kRaceCountLine = 167;
constexpr int kFirstTermLine = 169;
constexpr int kFirstBlockLine = 188;

// Lines of a race block before its count of class lines, and after those class lines.
constexpr int kRaceLinesBeforeClassList = 1 + 2 * kAbilityCount + kThiefSkillCount;
constexpr int kRaceAdjustmentLines[] = {0, 2, kAbilityCount};  // by version
constexpr int kClassBlockLines = 28;
constexpr int kCurrentVersion = 2;

int RaceBlockLength(int version, int listedClasses) {
    return kRaceLinesBeforeClassList + 1 + listedClasses + kRaceAdjustmentLines[version];
}

void Skip(LineReader& in, int lines) {
    for (int i = 0; i < lines; ++i)
        in.NextLine();
}

// The line of a place that stands at the same line in every file; 0 for a race or class block.
int FixedLine(const RulesPlace& place) {
    switch (place.What) {
        case RulesPlace::Kind::RaceCount:
            return kRaceCountLine;
        case RulesPlace::Kind::ThiefSkillAbility:
            return kThiefSkillAbilityLine;
        case RulesPlace::Kind::LanguagesAbility:
            return kLanguagesAbilityLine;
        case RulesPlace::Kind::Term:
            return kFirstTermLine + place.Index;
        default:
            return 0;
    }
}

}  // namespace

RulesFileLines::RulesFileLines(std::string_view bytes) {
    const int version = RulesFileVersion(FirstLineOf(bytes));
    if (version == 0)
        return;
    LineReader in(bytes);
    try {
        Skip(in, kRaceCountLine - 1);
        const std::int64_t races = ReadNumber(in.NextLine());
        Skip(in, kFirstBlockLine - 1 - kRaceCountLine);
        for (std::int64_t r = 0; r < races; ++r) {
            raceLines_.push_back(in.LineNumber() + 1);
            Skip(in, kRaceLinesBeforeClassList);
            const std::int64_t listed = ReadNumber(in.NextLine());
            Skip(in,
                 RaceBlockLength(version, static_cast<int>(listed > 0 ? listed : 0)) - kRaceLinesBeforeClassList - 1);
        }
        firstClassLine_ = in.LineNumber() + 1;
    } catch (const LineReadFailure&) {
        // The file ends early: the places found so far keep their lines, the others have none.
    }
}

int RulesFileLines::LineOf(const RulesPlace& place) const {
    if (int fixed = FixedLine(place))
        return fixed;
    if (place.What == RulesPlace::Kind::Race)
        return place.Index >= 0 && place.Index < static_cast<int>(raceLines_.size())
                   ? raceLines_[static_cast<std::size_t>(place.Index)]
                   : 0;
    if (firstClassLine_ == 0 || place.Index < 0)
        return 0;
    return firstClassLine_ + place.Index * kClassBlockLines;
}

int LineOfPlace(std::string_view bytes, const RulesPlace& place) {
    if (int fixed = FixedLine(place))
        return fixed;
    return RulesFileLines(bytes).LineOf(place);
}

int LineOfPlace(const EditorRules& rules, const RulesPlace& place) {
    if (int fixed = FixedLine(place))
        return fixed;
    const int races = place.What == RulesPlace::Kind::Race ? place.Index : rules.RaceCount();
    int line = kFirstBlockLine;
    for (int r = 0; r < races && r < rules.RaceCount(); ++r)
        line += RaceBlockLength(kCurrentVersion, static_cast<int>(At(rules.Races, r).Classes.size()));
    if (place.What == RulesPlace::Kind::Class)
        line += place.Index * kClassBlockLines;
    return line;
}

}  // namespace qel
