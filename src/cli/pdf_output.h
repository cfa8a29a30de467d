// PDF files from qel. Laying a sheet out on a page needs Qt's painting (QtGui, never a window), which
// a build without the windows does not have; such a qel says so instead.
#pragma once

#include <string>
#include <vector>

#include "rules/result.h"

namespace qel::cli {

inline constexpr const char* kPdfUnavailable =
    "PDF is not available: this qel was built without Qt (the windows were left out of the build)";

bool PdfAvailable();

// The sheets (HTML export documents) one a page, written whole or not at all.
Result<void> WritePdf(const std::string& path, const std::vector<std::string>& htmlDocuments, const std::string& title);

}  // namespace qel::cli
