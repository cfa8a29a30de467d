// What both kinds of qel sheet share (a character from given scores, a saved character): the
// format and folder options, the details text for the terminal, and the PDF beside the exports.
#pragma once

#include <optional>
#include <string>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "rules/message.h"
#include "rules/model.h"
#include "sheet/export_command.h"

namespace qel::cli {

inline constexpr const char* kPdfFormat = "pdf";

// The export format of --format; pdf, not one of the generator's formats, gives the default.
sheet::ExportFormat ParseFormat(const std::optional<std::string>& text);

// Line ends of this system for the terminal, and a final one.
std::string DetailsForTerminal(const std::string& crlfText);

// --out, or else the working folder, which may have been removed since the command started.
std::string ExportFolder(const Arguments& args);

// The sheet as Tolvenar's Save as PDF lays it out, named and placed as the export names its files.
int WritePdfSheet(const GameSystem& rules, const Character& character, const sheet::ExportRequest& request, Streams io);

// Prints what the export said: its report on success, or "qel: " and the reason.
int ReportExport(const Message& report, bool succeeded, Streams io);

}  // namespace qel::cli
