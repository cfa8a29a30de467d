// A small command-line parser: positional words, "--flag" switches and "--option VALUE" pairs.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace qel::cli {

class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct Arguments {
    std::vector<std::string> Positional;
    std::set<std::string> Flags;
    std::map<std::string, std::string> Options;                // the last value of each option
    std::map<std::string, std::vector<std::string>> Repeated;  // every value, in order, of each option

    bool Has(const std::string& flag) const { return Flags.count(flag) > 0; }
    std::optional<std::string> Option(const std::string& name) const;
    // Every value of an option that may be given more than once.
    std::vector<std::string> Values(const std::string& name) const;
};

// Throws UsageError for an unknown switch or a missing value. "--option=VALUE" works too, and "-h"
// stands for "--help" wherever that is a switch.
Arguments ParseArguments(const std::vector<std::string>& words, const std::set<std::string>& flags,
                         const std::set<std::string>& options);

// Reads a whole number for an option, or throws UsageError naming it.
long long OptionNumber(const Arguments& args, const std::string& name, long long fallback, long long lowest,
                       long long highest);

}  // namespace qel::cli
