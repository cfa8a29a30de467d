/*
 * Adds Print and Save as PDF to a menu and carries out both for the character the main window
 * shows. Each action first calls Prepare, which builds an export request from the current name
 * text and the session's selected class, options and figures, then lets the sheet module lay out
 * the sheet or give a refusal, which is shown instead. Print hands the sheet's HTML to the printer
 * the user chooses, and Save as PDF writes it to a chosen file; each ends with a message saying
 * where the sheet went.
 */
#include "generator/ui/print_actions.h"

#include <QFileInfo>
#include <QMenu>
#include <QPrinter>
#include <QPrinterInfo>

#include "generator/messages.h"
#include "generator/ui/main_window.h"
#include "print/page_setup.h"
#include "print/pdf_file.h"
#include "print/sheet_painter.h"
#include "ui/qt_text.h"

namespace qel::tolvenar {
namespace {

constexpr const char* kPrintTitle = "Print";
constexpr const char* kPdfTitle = "Save as PDF";

// A name typed without any extension gets ".pdf", so that the file opens as what it is.
QString WithPdfExtension(const QString& path) {
    // "Hero" becomes "Hero.pdf", while "Hero.v2" is kept as typed.
    return QFileInfo(path).fileName().contains('.') ? path : path + QString::fromLatin1(sheet::kPdfExtension);
}

// Failures are always shown with their reason as the detail.
Message Failure(const std::string& text, const char* title, const std::string& reason) {
    Message message = generator::MakeMessage(text, title, MessageButtons::Ok, true);
    message.Detail = reason;
    return message;
}

// Where the sheet went, as Save as PDF says where it saved it.
std::string PrintedText(const QPrinter& printer) {
    // Printing to a PDF file is reported as a save, with the file name.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return "Character saved as " + ui::FromQt(printer.outputFileName());
    const QString name = printer.printerName();
    return "Character sheet sent to " + (name.isEmpty() ? std::string("the printer") : ui::FromQt(name));
}

}  // namespace

// The window is the QObject parent, so the actions object lives as long as the window does.
PrintActions::PrintActions(QMenu& menu, MainWindow& window, std::function<QString()> nameText)
    : QObject(&window), window_(window), nameText_(std::move(nameText)) {
    // "&Print" would share its key with "&plain text" in this menu.
    QAction* print = menu.addAction(tr("Pr&int..."));
    print->setObjectName("itmPrint");
    // The platform's standard print shortcut triggers this item.
    print->setShortcut(QKeySequence::Print);
    connect(print, &QAction::triggered, this, &PrintActions::Print);
    QAction* pdf = menu.addAction(tr("&Save as PDF..."));
    pdf->setObjectName("itmSavePdf");
    connect(pdf, &QAction::triggered, this, &PrintActions::SaveAsPdf);
}

std::optional<sheet::PrintableSheet> PrintActions::Prepare(const std::string& title) {
    const generator::GeneratorSession& session = window_.Session();
    sheet::ExportRequest request;
    request.NameText = ui::FromQt(nameText_());
    // With no class selected the request carries kNone.
    request.SelectedClass = session.ClassList().SelectedValue().value_or(kNone);
    request.Options.AddLanguages = session.Options().AddLanguages;
    request.Options.Monospace = session.Options().Monospace;
    request.Figures = session.FiguresOf(request.SelectedClass);
    sheet::PrintPreparation prepared =
        sheet::PrepareSheetForPrint(session.ActiveRules(), session.CurrentCharacter(), request, title);
    // A refusal is shown to the user, and nullopt tells the caller to stop.
    if (prepared.Refusal) {
        Tell(*prepared.Refusal);
        return std::nullopt;
    }
    return prepared.Sheet;
}

void PrintActions::Tell(const Message& message) {
    window_.Dialogs().ShowMessage(&window_, message);
}

void PrintActions::Print() {
    std::optional<sheet::PrintableSheet> sheet = Prepare(kPrintTitle);
    if (!sheet)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(print::SheetPageLayout());
    printer.setDocName(ui::ToQt(sheet->Name));
    // Without a printer the dialog can only print to a file: it proposes the one Save as PDF
    // would, in the export folder, rather than one in the home folder.
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        printer.setOutputFileName(ui::ToQt(sheet::ProposedPdfPath(window_.Session().ExportFolder(), sheet->Name)));
    // A cancelled print dialog ends the action with no message.
    if (!window_.Dialogs().ChoosePrinter(&window_, printer))
        return;
    // The single sheet is passed as a one-document list to the same painter that prints a whole
    // party.
    if (!print::PaintSheets(printer, {sheet->Html})) {
        Tell(Failure("Could not print the character sheet.", kPrintTitle, "the printer could not be started"));
        return;
    }
    Tell(generator::MakeMessage(PrintedText(printer), kPrintTitle));
}

void PrintActions::SaveAsPdf() {
    std::optional<sheet::PrintableSheet> sheet = Prepare(kPdfTitle);
    if (!sheet)
        return;
    const generator::GeneratorSession& session = window_.Session();
    const QString proposed = ui::ToQt(sheet::ProposedPdfPath(session.ExportFolder(), sheet->Name));
    QString path = window_.Dialogs().ChooseSaveFile(&window_, tr(kPdfTitle), proposed, tr("PDF files (*.pdf)"));
    if (path.isEmpty())
        return;
    // The extension is added before writing, so both the write and the message use the final name.
    path = WithPdfExtension(path);
    if (Result<void> written = print::WriteSheetsPdf(path.toStdString(), {sheet->Html}, sheet->Name); !written) {
        Tell(Failure("Could not write to " + ui::FromQt(path), kPdfTitle, written.Error().Message()));
        return;
    }
    Tell(generator::MakeMessage("Character saved as " + ui::FromQt(path), kPdfTitle));
}

}  // namespace qel::tolvenar
