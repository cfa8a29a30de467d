#include "rules/rules_format.h"

namespace qel {

int RulesFileVersion(std::string_view firstLine) {
    if (firstLine == kVersion2FirstLine)
        return 2;
    if (firstLine == kVersion1FirstLine)
        return 1;
    return 0;
}

void ReadFirstLine(LineReader& in, int version) {
    std::string_view expected = version == 1 ? kVersion1FirstLine : kVersion2FirstLine;
    if (in.NextLine() != expected)
        in.Fail("the first line is not \"" + std::string(expected) + "\"");
}

AbilityAdjustments AdjustmentsFromVersion1(std::int64_t raised, std::int64_t lowered) {
    AbilityAdjustments adj{};
    if (raised >= 0 && raised < kAbilityCount)
        adj[raised] = 1;
    if (lowered >= 0 && lowered < kAbilityCount)
        adj[lowered] = -1;
    return adj;
}

ReadError NotARulesFile() {
    return ReadError{1, "not a rules file: the first line is neither \"" + std::string(kVersion1FirstLine) +
                            "\" nor \"" + std::string(kVersion2FirstLine) + "\""};
}

std::string RaceSection(int race) {
    return "the block of race " + std::to_string(race);
}
std::string ClassSection(int cls) {
    return "the block of class " + std::to_string(cls);
}

}  // namespace qel
