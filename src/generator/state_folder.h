// Where Tolvenar keeps what it remembers between runs (the roll history, the recent character
// files): the user's state folder, found from two environment values the caller reads.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "rules/result.h"

namespace qel::generator {

// "$XDG_STATE_HOME/qel" when XDG_STATE_HOME is set to an absolute path, else "$HOME/.local/state/qel".
// An empty or relative XDG_STATE_HOME counts as unset; without an absolute HOME there is no folder.
// Each value is the variable's text, or nothing when it is not set.
Result<std::filesystem::path> StateFolder(const std::optional<std::string>& xdgStateHome,
                                          const std::optional<std::string>& home);

}  // namespace qel::generator
