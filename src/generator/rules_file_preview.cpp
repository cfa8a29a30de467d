#include "generator/rules_file_preview.h"

#include "rules/file_io.h"
#include "rules/line_reader.h"
#include "rules/rules_format.h"

namespace qel::generator {

RulesFilePreview ExamineRulesFile(const std::filesystem::path& path) {
    // The version line and the name line; whether the rest reads is found out on installing.
    Result<std::string> head = ReadFirstLines(path, 2);
    if (!head)
        return {kNotRecognised, false};
    // Lines end as they do for the rules readers.
    LineReader lines(head.Value());
    if (lines.AtEnd())
        return {kNotRecognised, false};
    std::string_view first = lines.NextLine();
    if (RulesFileVersion(first) == 0) {
        if (first.substr(0, 4) == "Qel ")
            return {kNotSupported, false};
        return {kNotRulesFile, false};
    }
    if (lines.AtEnd())
        return {kNotRecognised, false};
    return {lines.ReadText(), true};
}

}  // namespace qel::generator
