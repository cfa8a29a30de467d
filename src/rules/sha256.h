// SHA-256 of a byte string, for naming a rules file by its content: two rules files are the same
// rules exactly when their digests agree, wherever they lie and whatever they are called.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qel {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest Sha256(std::string_view bytes);

// The digest as 64 lower-case hexadecimal digits, as sha256sum prints it.
std::string Sha256Hex(std::string_view bytes);

// Exactly 64 lower-case hexadecimal digits: the form Sha256Hex gives.
bool IsSha256Hex(std::string_view text);

}  // namespace qel
