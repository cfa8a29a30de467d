// The names file of `qel party`: any bytes are either refused with a line of the file or give names
// that a sheet can print: UTF-8, not blank, without control characters, at most 255 characters.
#include "fuzz_check.h"
#include "generator/party_names.h"
#include "name_limits.h"
#include "rules/code_page.h"

using qel::fuzz::Require;

namespace {

// Lines as the names file counts them: a line ends at a line feed.
int CountNameLines(std::string_view text) {
    int lines = 0;
    for (char c : text)
        lines += c == '\n' ? 1 : 0;
    return lines + (!text.empty() && text.back() != '\n' ? 1 : 0);
}

void RequirePrintableName(const std::string& name) {
    Require(name.find_first_not_of(' ') != std::string::npos, "no name is blank");
    for (std::size_t pos = 0; pos < name.size();) {
        const std::optional<char32_t> c = qel::NextCodePoint(name, pos);
        Require(c.has_value(), "every name is UTF-8");
        Require(*c >= 0x20 && *c != 0x7F && !(*c >= 0x80 && *c < 0xA0), "no name holds a control character");
    }
    qel::fuzz::RequireShortName(name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = qel::fuzz::AsText(data, size);
    auto names = qel::generator::PartyNamesFromText(text);
    if (!names) {
        Require(names.Error().Line >= 1 && names.Error().Line <= CountNameLines(text), "a refusal names a line");
        Require(!names.Error().Reason.empty(), "a refusal gives a reason");
        return 0;
    }
    Require(static_cast<int>(names.Value().size()) <= CountNameLines(text), "at most one name a line");
    for (const std::string& name : names.Value())
        RequirePrintableName(name);
    return 0;
}
