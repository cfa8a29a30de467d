// The party window's file buttons: the party file saved and opened, the party printed and saved as
// PDF. Party files start in the "Tolvenar" folder of the documents folder, made on the first save.
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <system_error>

#include "generator/ui/party_window.h"
#include "print/page_setup.h"
#include "print/pdf_file.h"
#include "print/sheet_painter.h"
#include "sheet/printable_sheet.h"
#include "ui/qt_text.h"

namespace qel::tolvenar {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSaveTitle = "Save party";
constexpr const char* kOpenTitle = "Open party";
constexpr const char* kPrintTitle = "Print party";
constexpr const char* kPdfTitle = "Save party as PDF";
// The same filter serves both Save and Open, so the file window lists only party files by default.
constexpr const char* kPartyFilter = "Party files (*.tolvenar-party)";

// The path's bytes are decoded with Qt's file name encoding; PathOf below encodes back the same
// way, so a name survives the trip between the two forms.
QString PathText(const fs::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

fs::path PathOf(const QString& text) {
    return fs::path(QFile::encodeName(text).toStdString());
}

// The party's own file name without its extension, or "Party" before it has one.
std::string PartyName(const generator::PartyRoster& roster) {
    // stem drops only the last extension, so a party file named Heroes.tolvenar-party gives
    // "Heroes".
    return roster.File().empty() ? "Party" : roster.File().stem().string();
}

}  // namespace

void PartyWindow::SaveParty() {
    const fs::path folder = generator::PartyFilesFolder(links_.documents);
    std::error_code ignored;  // a folder that cannot be made: the file window starts elsewhere
    fs::create_directories(folder, ignored);
    // The first save proposes "Party" with the party extension in the party folder; later saves
    // propose the party's current file.
    const fs::path proposed =
        roster_.File().empty() ? folder / ("Party" + std::string(generator::kPartyFileExtension)) : roster_.File();
    const QString chosen = dialogs_.ChooseSaveFile(this, tr(kSaveTitle), PathText(proposed), tr(kPartyFilter));
    // An empty answer means the file window was cancelled.
    if (chosen.isEmpty())
        return;
    // The replace question is asked only when WithPartyExtension changed the typed name and a file
    // with the new name already exists.
    const fs::path path = generator::WithPartyExtension(PathOf(chosen));
    // The file window asked about the name as typed; the extension added makes another name.
    if (path != PathOf(chosen) && fs::exists(path, ignored) &&
        !Confirm(path.filename().string() + " already exists. Replace it?", kSaveTitle))
        return;
    if (Result<void> saved = roster_.SaveAs(path); !saved)
        Tell("Could not write to " + path.string(), kSaveTitle, saved.Error().Message());
    // Render runs after any save, because a successful save can change the party's file and so the
    // window title.
    Render();
}

void PartyWindow::OpenParty() {
    // Unsaved changes are lost only after a Yes.
    if (roster_.Modified() &&
        !Confirm("The party has changes that are not saved. Open another party and lose them?", kOpenTitle))
        return;
    std::error_code ignored;
    const fs::path kept = generator::PartyFilesFolder(links_.documents);
    // Opening does not create the party folder; when it is missing, the file window starts in the
    // documents folder.
    const fs::path folder = fs::is_directory(kept, ignored) ? kept : links_.documents;
    const QString chosen = dialogs_.ChooseOpenFile(this, tr(kOpenTitle), PathText(folder),
                                                   tr(kPartyFilter) + QStringLiteral(";;") + tr("All files (*)"));
    if (chosen.isEmpty())
        return;
    // On failure the path tried is shown with the roster's reason as the detail, and Render runs
    // either way.
    if (Result<void> opened = roster_.Open(PathOf(chosen)); !opened)
        Tell("Could not open " + PathOf(chosen).string(), kOpenTitle, opened.Error().Message());
    Render();
}

std::optional<std::vector<std::string>> PartyWindow::PrintDocuments(const std::string& title) {
    Result<std::vector<std::string>> documents = roster_.PrintDocuments();
    if (!documents) {
        // The reason is shown here, so callers only have to stop on nullopt.
        Tell("The party cannot be laid out.", title, documents.Error().Message());
        return std::nullopt;
    }
    return std::move(documents.Value());
}

void PartyWindow::PrintParty() {
    const std::optional<std::vector<std::string>> documents = PrintDocuments(kPrintTitle);
    if (!documents)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(print::SheetPageLayout());
    printer.setDocName(ui::ToQt(PartyName(roster_)));
    // With no printer installed, the print dialog can only write to a file, so it proposes one in
    // the party folder, named after the party.
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        printer.setOutputFileName(
            PathText(generator::PartyFilesFolder(links_.documents) / (PartyName(roster_) + sheet::kPdfExtension)));
    // A cancelled print dialog ends the action with no message.
    if (!dialogs_.ChoosePrinter(this, printer))
        return;
    if (!print::PaintSheets(printer, *documents)) {
        Tell("Could not print the party.", kPrintTitle, "the printer could not be started");
        return;
    }
    // This is decided after the dialog, because the user may have chosen to print to a file there.
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    const QString where = toFile ? printer.outputFileName() : printer.printerName();
    // With no printer name to show, the message says "the printer".
    Tell((toFile ? "Party saved as " : "Party sent to ") +
             (where.isEmpty() ? std::string("the printer") : ui::FromQt(where)),
         kPrintTitle);
}

void PartyWindow::SavePartyAsPdf() {
    const std::optional<std::vector<std::string>> documents = PrintDocuments(kPdfTitle);
    if (!documents)
        return;
    // A saved party proposes its PDF beside the party file; an unsaved one proposes it in the
    // party folder.
    const fs::path folder =
        roster_.File().empty() ? generator::PartyFilesFolder(links_.documents) : roster_.File().parent_path();
    const fs::path proposed = folder / (PartyName(roster_) + sheet::kPdfExtension);
    QString chosen = dialogs_.ChooseSaveFile(this, tr(kPdfTitle), PathText(proposed), tr("PDF files (*.pdf)"));
    if (chosen.isEmpty())
        return;
    // A name typed with no dot gets ".pdf": "Heroes" becomes "Heroes.pdf", while "Heroes.v2" is
    // kept as typed.
    if (!QFileInfo(chosen).fileName().contains('.'))
        chosen += QString::fromLatin1(sheet::kPdfExtension);
    const fs::path path = PathOf(chosen);
    if (Result<void> written = print::WriteSheetsPdf(path, *documents, PartyName(roster_)); !written) {
        Tell("Could not write to " + path.string(), kPdfTitle, written.Error().Message());
        return;
    }
    Tell("Party saved as " + path.string(), kPdfTitle);
}

}  // namespace qel::tolvenar
