// The four kinds of export file. The numbers are the ones the settings file stores and the order of
// the format items in the Exports menu.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qel::sheet {

enum class ExportFormat : std::uint8_t { PlainText = 0, Html = 1, RichText = 2, WordDocument = 3 };

inline constexpr int kExportFormatCount = 4;

// The format with the given number, or nothing for a number outside 0..3.
std::optional<ExportFormat> ExportFormatFromNumber(int number);
int ExportFormatNumber(ExportFormat format);
// ".txt", ".htm", ".rtf" or ".doc".
std::string_view ExportExtension(ExportFormat format);

}  // namespace qel::sheet
