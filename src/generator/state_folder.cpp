/*
 * Picks the folder for remembered state from two environment values: an absolute XDG_STATE_HOME
 * wins, then an absolute HOME with .local/state added, and otherwise a failure explains that
 * neither qualifies.
 */
#include "generator/state_folder.h"

namespace qel::generator {
namespace {

// Unset, empty and relative values all count as missing.
bool IsAbsolute(const std::optional<std::string>& value) {
    return value && !value->empty() && std::filesystem::path(*value).is_absolute();
}

}  // namespace

Result<std::filesystem::path> StateFolder(const std::optional<std::string>& xdgStateHome,
                                          const std::optional<std::string>& home) {
    if (IsAbsolute(xdgStateHome))
        return std::filesystem::path(*xdgStateHome) / "qel";
    if (IsAbsolute(home))
        return std::filesystem::path(*home) / ".local" / "state" / "qel";
    return Problem{0, "there is no folder to keep the history in: neither XDG_STATE_HOME nor HOME is an absolute path"};
}

}  // namespace qel::generator
