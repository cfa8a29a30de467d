/*
 * Turns a command line's words into an Arguments record. ParseArguments walks the words once and
 * sorts each into a switch, an option value or a positional word. The accessors and OptionNumber
 * then read that record. Any word after "--" is positional, and an option's value may follow it as
 * the next word or be joined to it with "=".
 */
#include "cli/arguments.h"

#include <charconv>

namespace qel::cli {

std::optional<std::string> Arguments::Option(const std::string& name) const {
    auto found = Options.find(name);
    if (found == Options.end())
        return std::nullopt;
    return found->second;
}

std::vector<std::string> Arguments::Values(const std::string& name) const {
    auto found = Repeated.find(name);
    return found == Repeated.end() ? std::vector<std::string>{} : found->second;
}

Arguments ParseArguments(const std::vector<std::string>& words, const std::set<std::string>& flags,
                         const std::set<std::string>& options) {
    Arguments args;
    bool onlyPositional = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // "-h" counts only when the caller lists "--help" among its switches; otherwise it falls
        // through to the single-dash test below and is refused as unknown.
        if (!onlyPositional && word == "-h" && flags.count("--help")) {
            args.Flags.insert("--help");
            continue;
        }
        if (onlyPositional || word.size() < 2 || word.rfind("--", 0) != 0) {
            // A lone "-" and any word not starting with "--" are positional, but a longer
            // single-dash word such as "-x" is refused rather than taken as a file.
            if (!onlyPositional && word.size() > 1 && word[0] == '-' && word != "-")
                throw UsageError("unknown option " + word);
            args.Positional.push_back(word);
            continue;
        }
        if (word == "--") {
            onlyPositional = true;
            continue;
        }
        std::string name = word;
        std::optional<std::string> value;
        if (auto eq = word.find('='); eq != std::string::npos) {
            name = word.substr(0, eq);
            value = word.substr(eq + 1);
        }
        // A switch given "=VALUE" (such as "--all=1") is not taken as a switch; unless the same
        // name is also an option, it is refused as unknown.
        if (flags.count(name) && !value) {
            args.Flags.insert(name);
        } else if (options.count(name)) {
            if (!value) {
                if (i + 1 >= words.size())
                    throw UsageError(name + " needs a value");
                // The next word is taken whatever it looks like, so "--rules --help" makes
                // "--help" the rules value.
                value = words[++i];
            }
            // "--class a --class b" leaves Option giving "b" and Values giving {"a", "b"}.
            args.Options[name] = *value;
            args.Repeated[name].push_back(*value);
        } else {
            throw UsageError("unknown option " + word);
        }
    }
    return args;
}

long long OptionNumber(const Arguments& args, const std::string& name, long long fallback, long long lowest,
                       long long highest) {
    std::optional<std::string> text = args.Option(name);
    if (!text)
        return fallback;
    long long value = 0;
    // from_chars takes a leading minus but not "+" or blanks; with "12x" the end stops short of
    // the text's end, and the text is refused.
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (ec != std::errc() || end != text->data() + text->size() || value < lowest || value > highest)
        throw UsageError(name + " takes a whole number from " + std::to_string(lowest) + " to " +
                         std::to_string(highest));
    return value;
}

}  // namespace qel::cli
