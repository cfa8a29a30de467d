// Runs qel in-process, as the command line would, and keeps what it printed.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"

namespace qel::cli {

struct QelRun {
    int exit;
    std::string out;
    std::string err;
};

inline QelRun Qel(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    int exit = RunQel(args, {out, err});
    return {exit, out.str(), err.str()};
}

}  // namespace qel::cli
