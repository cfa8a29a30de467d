/*
 * Prepares the HTML that Print and Save as PDF show, and proposes a PDF file name.
 * PrepareSheetForPrint stops at the first refusal: missing information, then text the sheet cannot
 * print, then a failed export. Only when all three pass is Sheet filled, from a copy of the
 * character carrying the request's name and class.
 */
#include "sheet/printable_sheet.h"

#include <limits>

#include "sheet/export_documents.h"
#include "sheet/export_text_checks.h"

namespace qel::sheet {
namespace {

constexpr char kSeparator = '/';

// Every layout refusal beeps and shares one text; only the title and the reason vary.
Message Refusal(const std::string& title, std::string reason) {
    Message message;
    message.Text = "The character sheet cannot be laid out.";
    message.Title = title;
    message.Beep = true;
    message.Detail = std::move(reason);
    return message;
}

}  // namespace

PrintPreparation PrepareSheetForPrint(const GameSystem& rules, const Character& character, const ExportRequest& request,
                                      const std::string& title) {
    PrintPreparation prepared;
    if (std::optional<Message> missing = MissingInformation(request)) {
        prepared.Refusal = *missing;
        return prepared;
    }
    Character printed = character;
    printed.Name = request.NameText;
    // An index no class list can hold names no class, and the sheet then refuses it.
    const bool fits = request.SelectedClass <= std::numeric_limits<std::int16_t>::max();
    printed.ClassIndex = static_cast<std::int16_t>(fits ? request.SelectedClass : kNone);
    if (std::optional<std::string> unprintable = UnprintableTextReason(rules, printed)) {
        prepared.Refusal = Refusal(title, *unprintable);
        return prepared;
    }
    Result<std::string> html = ExportHTML(rules, printed, request.Figures, request.Options);
    if (!html) {
        prepared.Refusal = Refusal(title, html.Error().Reason);
        return prepared;
    }
    prepared.Sheet = {printed.Name, html.Value()};
    return prepared;
}

// "/sheets" and "Ana" give "/sheets/Ana.pdf". An empty folder gets no separator, so it gives
// "Ana.pdf". An empty or unsafe name gives "/sheets/" alone.
std::string ProposedPdfPath(const std::string& folder, const std::string& name) {
    std::string path = folder;
    if (!path.empty() && path.back() != kSeparator)
        path += kSeparator;
    if (name.empty() || UnsafeNameReason(name))
        return path;
    return path + name + kPdfExtension;
}

}  // namespace qel::sheet
