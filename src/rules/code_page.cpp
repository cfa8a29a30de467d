/*
 * Converts text between Windows-1252 bytes and UTF-8. Decoding maps each byte through
 * CharacterOfByte and writes it with AppendUtf8. Encoding reads code points with NextCodePoint and
 * maps each one back with Windows1252Byte. A single table for bytes 0x80 to 0x9F serves both
 * directions, so any edit to it changes decoding and encoding together.
 */
#include "rules/code_page.h"

#include <array>

namespace qel {
namespace {

// Characters of bytes 0x80 to 0x9F; the unassigned ones stand for themselves.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t CharacterOfByte(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    // Outside 0x80 to 0x9F a byte's character has the same number, so 0xE9 decodes to U+00E9.
    return byte;
}

}  // namespace

std::optional<unsigned char> Windows1252Byte(char32_t codePoint) {
    // Only characters absent from the table fall through to nullopt. Because the unassigned bytes
    // hold their own control code in the table, U+0081 still finds byte 0x81.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<unsigned char>(codePoint);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == codePoint)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // In the two-byte form, U+00E9 gives 0xC0 | 0x03 = 0xC3 and then 0x80 | 0x29 = 0xA9.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::optional<char32_t> NextCodePoint(std::string_view s, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    // pos must be below s.size(), because the lead byte is read before any length check; both
    // callers loop only while pos is in range.
    unsigned char lead = byte(pos);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    if (length == 0 || pos + length > s.size())
        return std::nullopt;
    char32_t cp = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80)
            return std::nullopt;
        cp = (cp << 6) | (byte(pos + i) & 0x3F);
    }
    // This rejects overlong forms, so C0 80, which would give 0, fails. It also rejects values
    // past U+10FFFF and UTF-16 surrogate halves. pos moves only on success.
    static constexpr char32_t kLowest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kLowest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return std::nullopt;
    pos += length;
    return cp;
}

std::string DecodeWindows1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            out += c;
        else
            AppendUtf8(out, CharacterOfByte(byte));
    }
    return out;
}

std::optional<std::string> EncodeWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        std::optional<char32_t> cp = NextCodePoint(utf8, pos);
        // One bad character fails the whole text, and no partial output is returned.
        if (!cp)
            return std::nullopt;
        std::optional<unsigned char> byte = Windows1252Byte(*cp);
        if (!byte)
            return std::nullopt;
        out += static_cast<char>(*byte);
    }
    return out;
}

std::string FirstUnencodableCharacter(std::string_view utf8) {
    for (std::size_t pos = 0; pos < utf8.size();) {
        std::size_t start = pos;
        std::optional<char32_t> cp = NextCodePoint(utf8, pos);
        if (!cp)
            return "\xEF\xBF\xBD";  // not valid UTF-8: name it by the replacement character
        if (!Windows1252Byte(*cp))
            return std::string(utf8.substr(start, pos - start));
    }
    return {};
}

}  // namespace qel
