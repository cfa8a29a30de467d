// The generator's reader: any bytes are either refused with a line or read into consistent rules;
// rules that also pass the generator's load-time refusals must then be usable. The lines found for
// the blocks of a file the reader took stand in order inside it.
#include "installed_rules.h"
#include "name_limits.h"
#include "refusal_check.h"
#include "rules/generator_reader.h"
#include "rules/rules_places.h"
#include "rules/rules_refusals.h"

using qel::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = qel::fuzz::AsText(data, size);
    auto read = qel::ParseGeneratorRulesFile(bytes);
    if (!read) {
        qel::fuzz::RequireRefusalNamesLine(read.Error(), bytes);
        return 0;
    }
    const qel::GameSystem& rules = read.Value().Rules;
    Require(read.Value().Version == 1 || read.Value().Version == 2, "the version is 1 or 2");
    for (const qel::Race& race : rules.Races)
        Require(static_cast<int>(race.AllowedClasses.size()) == rules.ClassCount(), "a race has a flag per class");
    qel::fuzz::RequireNamesAndCountsWithinLimits(rules);

    const qel::RulesFileLines lines(bytes);
    int previous = 187;  // the last line before the first block
    for (int r = 0; r < rules.RaceCount(); ++r) {
        const int line = lines.LineOf({qel::RulesPlace::Kind::Race, r});
        Require(line > previous, "each race block begins after the one before");
        previous = line;
    }
    for (int c = 0; c < rules.ClassCount(); ++c) {
        const int line = lines.LineOf({qel::RulesPlace::Kind::Class, c});
        Require(line > previous && line <= qel::fuzz::CountLines(bytes), "each class block begins inside the file");
        previous = line;
    }

    if (qel::FindFirstRefusal(rules))
        return 0;
    qel::fuzz::UseInstalledRules(rules);
    return 0;
}
