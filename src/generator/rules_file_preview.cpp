#include "generator/rules_file_preview.h"

#include "rules/rules_file_preview.h"

namespace qel::generator {

RulesFileVerdict ExamineRulesFile(const std::filesystem::path& path) {
    RulesFilePreview preview = PreviewRulesFile(path);
    switch (preview.Kind) {
        case PreviewKind::RulesName:
            return {preview.Text, true};
        case PreviewKind::UnknownFirstLine:
            // Every version's first line begins so; a later version's file is told from a stranger.
            return {preview.Text.starts_with("Qel ") ? kNotSupported : kNotRulesFile, false};
        case PreviewKind::Unreadable:
            break;
    }
    return {kNotRecognised, false};
}

}  // namespace qel::generator
