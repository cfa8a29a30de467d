/*
 * Maps single code points between the small and capital letters of Windows-1252. Latin-1 letters,
 * which lie 0x20 apart, are mapped by arithmetic and four other pairs by a table. Capitalise
 * changes only the first code point and copies the remaining bytes unchanged. LowerCase walks
 * every code point and passes any byte that does not decode as UTF-8 through as it is.
 */
#include "rules/letter_case.h"

#include <optional>

#include "rules/code_page.h"

namespace qel {
namespace {

// Small and capital letters of Windows-1252 outside plain ASCII whose code points are not 0x20 apart.
struct LetterPair {
    char32_t Small;
    char32_t Capital;
};
constexpr LetterPair kOddPairs[] = {{0xFF, 0x178}, {0x161, 0x160}, {0x153, 0x152}, {0x17E, 0x17D}};

bool IsSmallLatin1(char32_t c) {
    // 0xF7 and 0xD7 (the division and multiplication signs) sit inside these ranges but are not
    // letters, so they are left out.
    return (c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7);
}
bool IsCapitalLatin1(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
}

char32_t UpperCase(char32_t c) {
    if (IsSmallLatin1(c))
        return c - 0x20;
    // 0xFF is above the small range, so its capital comes from this table rather than from
    // subtracting 0x20.
    for (const LetterPair& pair : kOddPairs)
        if (pair.Small == c)
            return pair.Capital;
    return c;
}

char32_t LowerCase(char32_t c) {
    if (IsCapitalLatin1(c))
        return c + 0x20;
    for (const LetterPair& pair : kOddPairs)
        if (pair.Capital == c)
            return pair.Small;
    return c;
}

}  // namespace

std::string Capitalise(std::string_view utf8) {
    if (utf8.empty())
        return {};
    std::size_t pos = 0;
    std::optional<char32_t> first = NextCodePoint(utf8, pos);
    // When the leading bytes are not UTF-8, the text comes back exactly as given.
    if (!first)
        return std::string(utf8);
    std::string out;
    AppendUtf8(out, UpperCase(*first));
    out.append(utf8.substr(pos));
    return out;
}

std::string LowerCase(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        std::size_t start = pos;
        std::optional<char32_t> c = NextCodePoint(utf8, pos);
        if (!c) {  // not UTF-8: keep the byte as it is
            out += utf8[start];
            // Advancing one byte past the start keeps a bad sequence from stalling the loop.
            pos = start + 1;
            continue;
        }
        AppendUtf8(out, LowerCase(*c));
    }
    return out;
}

}  // namespace qel
