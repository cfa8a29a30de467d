/*
 * Gives the generator commands their shared steps. InstallRules loads the --rules file or the
 * built-in rules into a session. Resolve maps a race or class, given by index or name, to its
 * position. ParseScores reads each comma-separated score through OptionNumber, so every score gets
 * the same 0 to 255 check and message.
 */
#include "cli/generator_support.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <utility>

#include "generator/eligibility.h"
#include "rules/letter_case.h"
#include "rules/rules_refusals.h"

namespace qel::cli {
namespace {

bool AllDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The digits without leading zeros: the number they mean, however long.
std::string MeantNumber(const std::string& digits) {
    // "007" gives "7" and "000" gives "0", so the message names the number rather than the digits
    // as typed.
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

template <class Entry>
int Resolve(const std::vector<Entry>& entries, const std::string& text, const std::string& kind) {
    // All-digit text is always taken as an index, so an entry whose name is all digits cannot be
    // picked by name.
    if (AllDigits(text)) {
        const std::string number = MeantNumber(text);
        // The five-digit cap keeps stoi within int, so "99999999999" is refused with a message
        // instead of an out_of_range exception.
        if (number.size() <= 5 && std::stoi(number) < static_cast<int>(entries.size()))
            return std::stoi(number);
        const std::string known =
            entries.empty() ? "the rules have none" : "the indices run from 0 to " + std::to_string(entries.size() - 1);
        throw InputRefused("there is no " + kind + " with index " + number + "; " + known);
    }
    const std::string wanted = LowerCase(text);
    // When two entries share a name in any case, the first one wins.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (LowerCase(entries[i].Name) == wanted)
            return static_cast<int>(i);
    throw InputRefused("there is no " + kind + " named '" + text + "'");
}

}  // namespace

bool InstallRules(generator::GeneratorSession& session, const Arguments& args, std::ostream& err) {
    std::optional<std::string> file = args.Option("--rules");
    if (!file) {
        // Without --rules the built-in rules are loaded, and this path never reports a failure.
        session.LoadDefault();
        return true;
    }
    Result<GameSystem> read = ReadInstallableRules(*file);
    if (!read) {
        ReportReadError(err, *file, read.Error());
        return false;
    }
    session.LoadSystem(*file, std::move(read.Value()));
    return true;
}

int ResolveRace(const GameSystem& rules, const std::string& text) {
    return Resolve(rules.Races, text, "race");
}
int ResolveClass(const GameSystem& rules, const std::string& text) {
    return Resolve(rules.Classes, text, "class");
}

Scores ParseScores(const std::string& text) {
    Scores scores{};
    std::istringstream in(text);
    std::string item;
    int count = 0;
    while (std::getline(in, item, ',')) {
        Arguments one;
        one.Options["--scores"] = item;
        // The test comes before the store, so a seventh item is refused before it could be written
        // past the six slots.
        if (count == kAbilityCount)
            throw UsageError("--scores takes exactly six scores");
        At(scores, count++) = static_cast<std::uint8_t>(OptionNumber(one, "--scores", 0, 0, 255));
    }
    // getline drops a trailing empty item, so "1,2,3,4,5,6," would read six scores; the back()
    // test refuses it. An empty item in the middle fails in OptionNumber.
    if (count != kAbilityCount || text.empty() || text.back() == ',')
        throw UsageError("--scores takes exactly six scores");
    return scores;
}

}  // namespace qel::cli
