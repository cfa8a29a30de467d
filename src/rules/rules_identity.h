// Which rules a character was made under. The built-in rules are named by the program version
// that carried them; a custom rules file by the SHA-256 of its bytes, which alone decides whether
// two rules are the same. Its path and rules name only help to find the file again.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qel {

struct RulesIdentity {
    bool BuiltIn = true;
    std::string ProgramVersion;  // built-in: the version of the program that made the character
    std::string Sha256;          // custom: 64 lower-case hexadecimal digits
    std::string Path;            // custom: where the file was when the character was made
    std::string RulesName;       // custom: the SystemName in the file

    // Same rules: both built-in, or both custom with the same digest.
    bool SameRules(const RulesIdentity& other) const {
        return BuiltIn == other.BuiltIn && (BuiltIn || Sha256 == other.Sha256);
    }
    bool operator==(const RulesIdentity&) const = default;
};

// The built-in rules of this program.
RulesIdentity BuiltInRulesIdentity();

// A custom rules file, by its bytes (exactly as read from path).
RulesIdentity CustomRulesIdentity(std::string_view bytes, const std::filesystem::path& path, std::string rulesName);

}  // namespace qel
