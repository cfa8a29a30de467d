// The formats, folders and PDF of qel sheet.
#include "cli/sheet_output.h"

#include <filesystem>
#include <ostream>

#include "cli/command_support.h"
#include "cli/pdf_output.h"
#include "cli/terminal_text.h"
#include "sheet/printable_sheet.h"

namespace qel::cli {
namespace {

// A slash is added only when the folder lacks one, so "out" and "Maren" give "out/Maren" plus the
// PDF extension. An empty folder leaves the bare name, which WritePreparedPdf refuses.
std::string PdfPath(std::string folder, const std::string& name) {
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder + name + sheet::kPdfExtension;
}

// What the export refuses fails the PDF as a failed write would.
Result<void> WritePreparedPdf(const sheet::PrintPreparation& prepared, const std::string& folder,
                              const std::string& name, const std::string& path) {
    // The checks run in order: a refusal with detail, then no folder, then an unsafe name. Each
    // becomes a line-0 Problem that is reported as a failed write to the path.
    if (prepared.Refusal)
        return Problem{0, prepared.Refusal->Detail};
    if (folder.empty())
        return Problem{0, sheet::kNoExportFolder};
    if (std::optional<std::string> unsafe = sheet::UnsafeNameReason(name))
        return Problem{0, *unsafe};
    return WritePdf(path, {prepared.Sheet.Html}, prepared.Sheet.Name);
}

}  // namespace

// Both an absent format and pdf give WordDocument. The four names map in order to numbers 0 to 3,
// so "rtf" is 2.
sheet::ExportFormat ParseFormat(const std::optional<std::string>& text) {
    const char* const names[] = {"txt", "htm", "rtf", "doc"};
    if (!text || *text == kPdfFormat)
        return sheet::ExportFormat::WordDocument;
    for (int number = 0; number < 4; ++number)
        if (*text == names[number])
            return *sheet::ExportFormatFromNumber(number);
    throw UsageError("--format takes txt, htm, rtf, doc or pdf");
}

// Every carriage return is dropped, not only those before a line feed. A final line feed is added
// when missing, so even empty text gives a single "\n".
std::string DetailsForTerminal(const std::string& crlfText) {
    std::string text;
    for (char c : crlfText)
        if (c != '\r')
            text += c;
    if (text.empty() || text.back() != '\n')
        text += '\n';
    return ForTerminal(text, true);
}

std::string ExportFolder(const Arguments& args) {
    if (std::optional<std::string> out = args.Option("--out"))
        return *out;
    // The error_code overload turns a removed working folder into a refusal that asks for --out,
    // instead of letting an exception escape.
    std::error_code error;
    const std::filesystem::path here = std::filesystem::current_path(error);
    if (error)
        throw InputRefused("the current folder cannot be found (" + error.message() + "); give --out DIR");
    return here.string();
}

int WritePdfSheet(const GameSystem& rules, const Character& character, const sheet::ExportRequest& request,
                  Streams io) {
    const sheet::PrintPreparation prepared = sheet::PrepareSheetForPrint(rules, character, request, "Save as PDF");
    // A missing name or class is said as the export says it; nothing was tried.
    if (prepared.Refusal && prepared.Refusal->Detail.empty()) {
        io.Err << "qel: " << ForTerminal(prepared.Refusal->Text) << "\n";
        return kExitRefused;
    }
    // The path is built before the checks, so a refusal names the file that would have been
    // written.
    const std::string path = PdfPath(request.Folder, request.NameText);
    if (Result<void> written = WritePreparedPdf(prepared, request.Folder, request.NameText, path); !written) {
        ReportFailure(io.Err, "Could not write to " + path, written.Error());
        return kExitRefused;
    }
    io.Out << "Character saved as " << ForTerminal(path) << "\n";
    return kExitOk;
}

// On failure, Text and Detail go to stderr joined by ": ". On success, only Text is printed to
// stdout.
int ReportExport(const Message& report, bool succeeded, Streams io) {
    if (!succeeded) {
        io.Err << "qel: " << ForTerminal(report.Text);
        if (!report.Detail.empty())
            io.Err << ": " << ForTerminal(report.Detail);
        io.Err << "\n";
        return kExitRefused;
    }
    io.Out << ForTerminal(report.Text) << "\n";
    return kExitOk;
}

}  // namespace qel::cli
