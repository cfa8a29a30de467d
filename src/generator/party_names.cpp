/*
 * Splits a names file into names line by line: it drops a leading byte-order mark, skips blank
 * lines and refuses the first line that could not be printed as a name.
 */
#include "generator/party_names.h"

#include "rules/code_page.h"
#include "rules/model.h"

namespace qel::generator {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(' ') == std::string_view::npos;
}

// Why the line cannot be a name, or an empty string.
std::string NameProblem(std::string_view line) {
    int characters = 0;
    // Counts code points, not bytes, as NextCodePoint advances pos past each one; a name of 200
    // two-byte letters is 400 bytes but counts as 200.
    for (std::size_t pos = 0; pos < line.size(); ++characters) {
        std::optional<char32_t> c = NextCodePoint(line, pos);
        if (!c)
            return "the name is not UTF-8 text";
        // Refuses C0 controls including tab, DEL and the C1 range 0x80 to 0x9F.
        if (*c < 0x20 || *c == 0x7F || (*c >= 0x80 && *c < 0xA0))
            return "a name cannot hold a tab or another control character";
    }
    if (characters > kLongestName)
        return "the name is " + std::to_string(characters) + " characters long, above the limit of " +
               std::to_string(kLongestName);
    return "";
}

}  // namespace

Result<std::vector<std::string>> PartyNamesFromText(std::string_view text) {
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    std::vector<std::string> names;
    int lineNumber = 0;
    while (!text.empty()) {
        // Blank lines are counted too, so a refusal gives the line's place in the file.
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        // Only spaces make a line blank; a line of tabs is refused, and kept names are not
        // trimmed.
        if (IsBlank(line))
            continue;
        if (std::string problem = NameProblem(line); !problem.empty())
            return Problem{lineNumber, problem};
        names.emplace_back(line);
    }
    return names;
}

}  // namespace qel::generator
