/*
 * Collects an export file's bytes, escaping player and rules text for the chosen markup. Raw
 * appends bytes as they are. Text decodes UTF-8 one code point at a time and hands each to
 * AppendCharacter, which tries a markup escape, then the Windows-1252 byte, then a numeric
 * reference, and for plain text records a refusal. Only the first refusal is kept, and Finish
 * returns it instead of the bytes, so callers can chain calls and check once.
 */
#include "sheet/export_text.h"

#include "rules/code_page.h"

namespace qel::sheet {
namespace {

std::string HtmlEntity(char32_t c) {
    switch (c) {
        case U'&':
            return "&amp;";
        case U'<':
            return "&lt;";
        case U'>':
            return "&gt;";
        case U'"':
            return "&quot;";
        default:
            return {};
    }
}

// A backslash and both braces start control words or groups in rich text, so each is written after
// a backslash.
std::string RtfEscape(char32_t c) {
    if (c == U'\\' || c == U'{' || c == U'}')
        return std::string("\\") + static_cast<char>(c);
    return {};
}

// Rich text numbers a character by its UTF-16 units, each as a signed 16-bit value, followed by
// the one fallback character a reader shows when it cannot draw it.
std::string RtfUnicode(char32_t c) {
    const auto unit = [](char32_t u) {
        int value = static_cast<int>(u);
        return "\\u" + std::to_string(value > 0x7FFF ? value - 0x10000 : value) + "?";
    };
    if (c < 0x10000)
        return unit(c);
    // Above the basic plane a surrogate pair is written: U+1F600 gives offset 0xF600, so the units
    // are 0xD83D and 0xDE00.
    char32_t offset = c - 0x10000;
    return unit(0xD800 + (offset >> 10)) + unit(0xDC00 + (offset & 0x3FF));
}

}  // namespace

ExportText& ExportText::Raw(std::string_view ascii) {
    bytes_.append(ascii);
    return *this;
}

ExportText& ExportText::Text(std::string_view utf8) {
    for (std::size_t pos = 0; pos < utf8.size();) {
        std::optional<char32_t> c = NextCodePoint(utf8, pos);
        // On invalid UTF-8 the rest of this text is dropped; pos moves only through NextCodePoint.
        if (!c) {
            Refuse("a name or rules text is not valid UTF-8 text");
            return *this;
        }
        AppendCharacter(*c, utf8);
    }
    return *this;
}

void ExportText::AppendCharacter(char32_t c, std::string_view wholeText) {
    // Escapes come first, so an ampersand in HTML becomes &amp; even though the code page holds
    // it.
    std::string escaped = markup_ == Markup::Html ? HtmlEntity(c) : markup_ == Markup::RichText ? RtfEscape(c) : "";
    if (!escaped.empty()) {
        bytes_ += escaped;
        return;
    }
    if (std::optional<unsigned char> byte = Windows1252Byte(c)) {
        bytes_ += static_cast<char>(*byte);
    } else if (markup_ == Markup::Html) {
        // HTML references use the decimal code point, so U+0101 becomes &#257;.
        bytes_ += "&#" + std::to_string(static_cast<std::uint32_t>(c)) + ";";
    } else if (markup_ == Markup::RichText) {
        bytes_ += RtfUnicode(c);
    } else {
        std::string character;
        AppendUtf8(character, c);
        Refuse("a plain-text file cannot hold the character \"" + character + "\" of \"" + std::string(wholeText) +
               "\" (it is not in the Windows-1252 code page)");
    }
}

// Only the first reason is kept, so the report names the earliest text at fault.
void ExportText::Refuse(std::string reason) {
    if (problem_.empty())
        problem_ = std::move(reason);
}

bool ExportText::EndsWith(std::string_view ascii) const {
    return bytes_.size() >= ascii.size() && std::string_view(bytes_).substr(bytes_.size() - ascii.size()) == ascii;
}

Result<std::string> ExportText::Finish() const {
    if (!problem_.empty())
        return Problem{0, problem_};
    return bytes_;
}

}  // namespace qel::sheet
