// Rules files and exports are Windows-1252 bytes; in memory the suite holds UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qel {

// Every byte maps to a character (the five bytes that Windows-1252 leaves unassigned map to the
// control characters of the same number, so every byte survives a round trip).
std::string DecodeWindows1252(std::string_view bytes);

// The Windows-1252 bytes of a UTF-8 text, or nothing when the text holds a character that
// Windows-1252 cannot hold (or is not valid UTF-8).
std::optional<std::string> EncodeWindows1252(std::string_view utf8);

// The first character of a UTF-8 text that Windows-1252 cannot hold, as UTF-8 ("" if none).
std::string FirstUnencodableCharacter(std::string_view utf8);

// Reads one UTF-8 character at pos, advancing pos; empty when the bytes there are not valid UTF-8.
std::optional<char32_t> NextCodePoint(std::string_view utf8, std::size_t& pos);

// Appends the UTF-8 bytes of one character.
void AppendUtf8(std::string& out, char32_t codePoint);

// The Windows-1252 byte for a character, if it has one.
std::optional<unsigned char> Windows1252Byte(char32_t codePoint);

}  // namespace qel
