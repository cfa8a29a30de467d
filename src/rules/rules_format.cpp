/*
 * Recognises the two rules-file versions by their exact first line and checks that line for a
 * reader. It also turns version 1 race adjustments into a per-ability array, and words the refusal
 * of a non-rules file and the section names that messages use.
 */
#include "rules/rules_format.h"

namespace qel {

int RulesFileVersion(std::string_view firstLine) {
    if (firstLine == kVersion2FirstLine)
        return 2;
    if (firstLine == kVersion1FirstLine)
        return 1;
    return 0;
}

void CheckVersionLine(LineReader& in, int version) {
    // Any version other than 1 expects the version 2 line.
    std::string_view expected = version == 1 ? kVersion1FirstLine : kVersion2FirstLine;
    if (in.NextLine() != expected)
        in.Fail("the first line is not \"" + std::string(expected) + "\"");
}

AbilityAdjustments AdjustmentsFromVersion1(std::int64_t raised, std::int64_t lowered) {
    AbilityAdjustments adj{};
    // Raised is set before lowered, so when both name the same ability it ends at -1; raised 2
    // with lowered 6 gives +1 on ability 2 alone.
    if (raised >= 0 && raised < kAbilityCount)
        adj[static_cast<std::size_t>(raised)] = 1;
    if (lowered >= 0 && lowered < kAbilityCount)
        adj[static_cast<std::size_t>(lowered)] = -1;
    return adj;
}

Problem NotARulesFile() {
    return Problem{1, "not a rules file: the first line is neither \"" + std::string(kVersion1FirstLine) + "\" nor \"" +
                          std::string(kVersion2FirstLine) + "\""};
}

namespace {

// Counted from 1 as the editor's lists show them; the name once the block's first line is read.
std::string BlockSection(const char* kind, int index, std::string_view name) {
    // Index 2 gives "the block of race 3".
    std::string section = std::string("the block of ") + kind + " " + std::to_string(index + 1);
    if (!name.empty())
        section += " (\"" + std::string(name) + "\")";
    return section;
}

}  // namespace

std::string RaceSection(int race, std::string_view name) {
    return BlockSection("race", race, name);
}
std::string ClassSection(int cls, std::string_view name) {
    return BlockSection("class", cls, name);
}

}  // namespace qel
