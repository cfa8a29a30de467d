/*
 * Makes text printable on a terminal by escaping control bytes one at a time, and passes every
 * other byte unchanged, including UTF-8 sequences. It also formats counts with singular or plural
 * nouns.
 */
#include "cli/terminal_text.h"

#include <cstdio>

namespace qel::cli {
namespace {

std::string Hex(const char* format, unsigned value) {
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, format, value);
    return escaped;
}

// The second byte of a UTF-8 C1 control character (U+0080 to U+009F), whose first byte is 0xC2.
bool IsC1Continuation(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F;
}

}  // namespace

std::string ForTerminal(std::string_view text, bool keepLineFeeds) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n' && keepLineFeeds) {
            shown += '\n';
        } else if (byte < 0x20 || byte == 0x7F) {
            shown += Hex("\\x%02x", byte);
        } else if (byte == 0xC2 && i + 1 < text.size() && IsC1Continuation(static_cast<unsigned char>(text[i + 1]))) {
            shown += Hex("\\u%04x", static_cast<unsigned char>(text[++i]));
        } else {
            shown += text[i];
        }
    }
    return shown;
}

std::string Counted(long long count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

}  // namespace qel::cli
