#include "generator/rules_file_preview.h"

#include <fstream>
#include <optional>

#include "rules/line_reader.h"
#include "rules/rules_format.h"

namespace qel::gen {
namespace {

// Enough for the first two lines of any rules file; a longer line is not a rules file's.
constexpr std::streamsize kLookedAt = 64 * 1024;

std::optional<std::string> ReadHead(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(kLookedAt), '\0');
    in.read(bytes.data(), kLookedAt);
    if (in.bad())
        return std::nullopt;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

}  // namespace

RulesFilePreview ExamineRulesFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return {kNotRecognised, false};
    std::optional<std::string> head = ReadHead(path);
    if (!head)
        return {kNotRecognised, false};
    // Lines end as they do for the rules readers.
    LineReader lines(*head);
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

}  // namespace qel::gen
