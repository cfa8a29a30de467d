// Base64 (RFC 4648, with padding), for carrying a rules file's bytes (Windows-1252, not UTF-8)
// inside a JSON text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qel::generator {

std::string EncodeBase64(std::string_view bytes);

// Nothing unless text is canonical Base64: whole groups of four, padding only at the end, no
// other characters, no stray bits in the last group; so each byte string has one encoding.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace qel::generator
