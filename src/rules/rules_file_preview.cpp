#include "rules/rules_file_preview.h"

#include "rules/code_page.h"
#include "rules/file_io.h"
#include "rules/line_reader.h"
#include "rules/rules_format.h"

namespace qel {

RulesFilePreview PreviewRulesFile(const std::filesystem::path& path) {
    const RulesFilePreview unreadable{PreviewKind::Unreadable, ""};
    Result<std::string> head = ReadFirstLines(path, 2);
    if (!head)
        return unreadable;
    // Lines end as they do for the rules readers.
    LineReader lines(head.Value());
    if (lines.AtEnd())
        return unreadable;
    std::string_view first = lines.NextLine();
    if (RulesFileVersion(first) == 0)
        return {PreviewKind::UnknownFirstLine, std::string(first.substr(0, kLongestName))};
    if (lines.AtEnd())
        return unreadable;
    // A name longer than any reader takes is shown by its start; loading it says what is wrong.
    return {PreviewKind::RulesName, DecodeWindows1252(lines.NextLine().substr(0, kLongestName))};
}

}  // namespace qel
