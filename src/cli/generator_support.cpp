#include "cli/generator_support.h"

#include <algorithm>
#include <cctype>

#include "generator/eligibility.h"
#include "generator/rules_refusals.h"
#include "rules/letter_case.h"

namespace qel::cli {
namespace {

bool AllDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

template <class Entry>
int Resolve(const std::vector<Entry>& entries, const std::string& text, const std::string& kind) {
    if (AllDigits(text)) {
        if (text.size() <= 5 && std::stoi(text) < static_cast<int>(entries.size()))
            return std::stoi(text);
        throw InputRefused("there is no " + kind + " with index " + text);
    }
    const std::string wanted = LowerCase(text);
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (LowerCase(entries[i].Name) == wanted)
            return static_cast<int>(i);
    throw InputRefused("there is no " + kind + " named '" + text + "'");
}

}  // namespace

bool InstallRules(gen::GeneratorSession& session, const Arguments& args, std::ostream& err) {
    std::optional<std::string> file = args.Option("--rules");
    if (!file) {
        session.LoadDefault();
        return true;
    }
    ReadResult<GameSystem> read = gen::ReadRulesForGenerator(*file);
    if (!read) {
        ReportReadError(err, *file, read.Error());
        return false;
    }
    session.LoadSystem(*file);
    return true;
}

int ResolveRace(const GameSystem& rules, const std::string& text) {
    return Resolve(rules.Races, text, "race");
}
int ResolveClass(const GameSystem& rules, const std::string& text) {
    return Resolve(rules.Classes, text, "class");
}

}  // namespace qel::cli
