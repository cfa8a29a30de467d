#include "rules/rules_file_preview.h"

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
        return {PreviewKind::UnknownFirstLine, std::string(first)};
    if (lines.AtEnd())
        return unreadable;
    return {PreviewKind::RulesName, lines.ReadText()};
}

}  // namespace qel
