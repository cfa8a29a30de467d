// The generator's reader: any bytes are either refused with a line or read into consistent rules;
// rules that also pass the generator's load-time refusals must then be usable.
#include "installed_rules.h"
#include "refusal_check.h"
#include "rules/generator_reader.h"
#include "rules/rules_refusals.h"

using qel::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = qel::fuzz::AsText(data, size);
    auto read = qel::ParseRulesForGenerator(bytes);
    if (!read) {
        qel::fuzz::RequireRefusalNamesLine(read.Error(), bytes);
        return 0;
    }
    const qel::GameSystem& rules = read.Value().Rules;
    Require(read.Value().Version == 1 || read.Value().Version == 2, "the version is 1 or 2");
    for (const qel::Race& race : rules.Races)
        Require(static_cast<int>(race.AllowedClasses.size()) == rules.ClassCount(), "a race has a flag per class");

    if (qel::FindGeneratorRefusal(rules))
        return 0;
    qel::fuzz::UseInstalledRules(rules);
    return 0;
}
