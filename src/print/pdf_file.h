// Character sheets as a PDF file, one sheet a page.
#pragma once

#include <QByteArray>
#include <filesystem>
#include <string>
#include <vector>

#include "rules/result.h"

namespace qel::print {

// The PDF's bytes; the title is the document's (the character's name, or the party's).
Result<QByteArray> SheetsPdf(const std::vector<std::string>& htmlDocuments, const std::string& title);

// Writes the PDF whole or not at all (an existing file stays as it was on failure).
Result<void> WriteSheetsPdf(const std::filesystem::path& path, const std::vector<std::string>& htmlDocuments,
                            const std::string& title);

}  // namespace qel::print
