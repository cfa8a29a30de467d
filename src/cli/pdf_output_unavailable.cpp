// The build without the windows: qel has no Qt to lay out a page with.
#include "cli/pdf_output.h"

namespace qel::cli {

bool PdfAvailable() {
    return false;
}

Result<void> WritePdf(const std::string&, const std::vector<std::string>&, const std::string&) {
    return Problem{0, kPdfUnavailable};
}

}  // namespace qel::cli
