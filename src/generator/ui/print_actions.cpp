#include "generator/ui/print_actions.h"

#include <QFileInfo>
#include <QMenu>
#include <QPrinter>

#include "generator/messages.h"
#include "generator/print/page_setup.h"
#include "generator/print/pdf_file.h"
#include "generator/print/sheet_painter.h"
#include "generator/ui/main_window.h"
#include "ui/qt_text.h"

namespace qel::tolvenar {
namespace {

constexpr const char* kPrintTitle = "Print";
constexpr const char* kPdfTitle = "Save as PDF";

// A name typed without any extension gets ".pdf", so that the file opens as what it is.
QString WithPdfExtension(const QString& path) {
    return QFileInfo(path).fileName().contains('.') ? path : path + QString::fromLatin1(sheet::kPdfExtension);
}

Message Failure(const std::string& text, const char* title, const std::string& reason) {
    Message message = generator::MakeMessage(text, title, MessageButtons::Ok, true);
    message.Detail = reason;
    return message;
}

}  // namespace

PrintActions::PrintActions(QMenu& menu, MainWindow& window, std::function<QString()> nameText)
    : QObject(&window), window_(window), nameText_(std::move(nameText)) {
    // "&Print" would share its key with "&plain text" in this menu.
    QAction* print = menu.addAction(tr("Pr&int..."));
    print->setObjectName("itmPrint");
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
    request.SelectedClass = session.ClassList().SelectedValue().value_or(kNone);
    request.Options.AddLanguages = session.Options().AddLanguages;
    request.Options.Monospace = session.Options().Monospace;
    sheet::PrintPreparation prepared =
        sheet::PrepareSheetForPrint(session.ActiveRules(), session.CurrentCharacter(), request, title);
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
    if (!window_.Dialogs().ChoosePrinter(&window_, printer))
        return;
    if (!print::PaintSheets(printer, {sheet->Html}))
        Tell(Failure("Could not print the character sheet.", kPrintTitle, "the printer could not be started"));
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
    path = WithPdfExtension(path);
    if (std::optional<std::string> failure = print::WriteSheetsPdf(path.toStdString(), {sheet->Html}, sheet->Name)) {
        Tell(Failure("Could not write to " + ui::FromQt(path), kPdfTitle, *failure));
        return;
    }
    Tell(generator::MakeMessage("Character saved as " + ui::FromQt(path), kPdfTitle));
}

}  // namespace qel::tolvenar
