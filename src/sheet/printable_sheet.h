// What Print and Save as PDF lay out: the character's sheet as the HTML export writes it, checked
// as the export command checks a character, but written to no file of its own. A PDF is not a
// fifth export format: it follows neither the chosen format nor the settings file.
#pragma once

#include <optional>
#include <string>

#include "rules/message.h"
#include "rules/model.h"
#include "sheet/export_command.h"

namespace qel::sheet {

inline constexpr const char* kPdfExtension = ".pdf";

struct PrintableSheet {
    std::string Name;  // the name as typed; also the document's title
    // The HTML export's bytes (Windows-1252, every name and rules text escaped), so that the page
    // shows exactly what that export shows and no text can become markup.
    std::string Html;
};

struct PrintPreparation {
    // Set when there is nothing to print: the export's "Not enough information" messages, or a
    // refusal titled as the caller asked, with the reason as its detail.
    std::optional<Message> Refusal;
    PrintableSheet Sheet;
};

// The request's format and folder play no part; its name, class and options do as in an export.
PrintPreparation PrepareSheetForPrint(const GameSystem& rules, const Character& character, const ExportRequest& request,
                                      const std::string& title);

// The file Save as PDF proposes: the export folder, one separator, the name and ".pdf"; only the
// folder (with its separator) when the name could not name a file there.
std::string ProposedPdfPath(const std::string& folder, const std::string& name);

}  // namespace qel::sheet
