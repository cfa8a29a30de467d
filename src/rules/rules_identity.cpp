/*
 * Builds RulesIdentity values: the built-in one carries only the program version, and a custom one
 * carries the SHA-256 of the file's bytes together with its path and rules name.
 */
#include "rules/rules_identity.h"

#include <utility>

#include "qel/version.h"
#include "rules/sha256.h"

namespace qel {

RulesIdentity BuiltInRulesIdentity() {
    RulesIdentity identity;
    // Only ProgramVersion is filled in; BuiltIn is already true by default.
    identity.ProgramVersion = QEL_VERSION;
    return identity;
}

RulesIdentity CustomRulesIdentity(std::string_view bytes, const std::filesystem::path& path, std::string rulesName) {
    RulesIdentity identity;
    identity.BuiltIn = false;
    identity.Sha256 = Sha256Hex(bytes);
    identity.Path = path.string();
    identity.RulesName = std::move(rulesName);
    return identity;
}

}  // namespace qel
