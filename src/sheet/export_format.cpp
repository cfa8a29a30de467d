/*
 * Converts between export formats, the numbers stored for them and their file extensions; a
 * format's number is its enum value.
 */
#include "sheet/export_format.h"

namespace qel::sheet {

std::optional<ExportFormat> ExportFormatFromNumber(int number) {
    // Numbers from settings are range-checked before the cast, so 4 or -1 gives nothing rather
    // than an undeclared format.
    if (number < 0 || number >= kExportFormatCount)
        return std::nullopt;
    return static_cast<ExportFormat>(number);
}

int ExportFormatNumber(ExportFormat format) {
    return static_cast<int>(format);
}

std::string_view ExportExtension(ExportFormat format) {
    switch (format) {
        case ExportFormat::PlainText:
            return ".txt";
        case ExportFormat::Html:
            return ".htm";
        case ExportFormat::RichText:
            return ".rtf";
        // WordDocument takes this branch.
        default:
            return ".doc";
    }
}

}  // namespace qel::sheet
