// The editor's reader: any bytes are either refused with a line or read into rules within the
// editor's limits, names included.
#include "name_limits.h"
#include "refusal_check.h"
#include "rules/editor_reader.h"

using qel::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = qel::fuzz::AsText(data, size);
    auto read = qel::ParseEditorRulesFile(bytes);
    if (!read) {
        qel::fuzz::RequireRefusalNamesLine(read.Error(), bytes);
        return 0;
    }
    const qel::EditorRules& rules = read.Value().Rules;
    Require(read.Value().Version == 1 || read.Value().Version == 2, "the version is 1 or 2");
    Require(rules.RaceCount() >= 1 && rules.RaceCount() <= qel::kEditorListLimit, "the race count is 1..255");
    Require(rules.ClassCount() >= 1 && rules.ClassCount() <= qel::kEditorListLimit, "the class count is 1..255");
    for (const qel::EditorRace& race : rules.Races)
        Require(race.Classes.size() <= static_cast<std::size_t>(qel::kEditorListLimit),
                "a race lists 255 classes at most");
    qel::fuzz::RequireNamesAndCountsWithinLimits(rules);
    return 0;
}
