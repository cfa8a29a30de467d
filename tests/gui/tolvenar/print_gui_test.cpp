// Print... and Save as PDF... on the Exports menu, chosen by access key and by shortcut.
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>
#include <set>

#include "print/page_setup.h"
#include "print/sheet_painter.h"
#include "sheet/printable_sheet.h"
#include "tolvenar_gui_support.h"

namespace qel::tolvenar::test {
namespace {

// Key clicks go to the active window, so tests activate it first. QVERIFY here returns only from
// this helper, but the failure is still recorded.
void MakeActive(QWidget& window) {
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// A name typed into the name box and a class clicked, as the player does it.
void NameAndClass(Tolvenar& app, const QString& name) {
    auto* box = Find<QLineEdit>(app.Window(), "txtName");
    box->setFocus();
    QTest::keyClicks(box, name);
    Select(app.Window(), "lstClass", 0);
}

// Alt and the menu's access key, then the item's access key in the open menu.
void ChooseByAccessKeys(QWidget& window, Qt::Key menuKey, Qt::Key itemKey) {
    // Alt with the menu key opens the menu as a popup, and the item key is sent to that popup. If
    // no popup is open, the check fails before the item key is sent.
    QTest::keyClick(&window, menuKey, Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    QVERIFY(popup != nullptr);
    QTest::keyClick(popup, itemKey);
}

// The text a reader extracts from the PDF.
QString PdfText(const QString& path) {
    // Runs pdftotext with "-" as its output, so the text arrives on standard output. On a
    // 30-second timeout or a nonzero exit, the returned string is an error message, which then
    // fails the caller's text check and shows the message.
    QProcess pdftotext;
    pdftotext.start("pdftotext", {path, "-"});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return "pdftotext failed (is poppler-utils installed?): " + pdftotext.readAllStandardError();
    // simplified() collapses line breaks and runs of spaces into single spaces, so the sheet's
    // lines join into one string for startsWith and contains.
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
}

// Reads the first five bytes, enough to compare with the "%PDF-" signature. A file that cannot be
// opened gives an empty array, which fails that comparison.
QByteArray Head(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(5) : QByteArray();
}

// How far from the left edge the line holding the text (its first occurrence) starts, in inches.
double LineStartInInches(QTextDocument& document, const QString& text, int dpi) {
    // Scans the blocks in order and stops at the first one that holds the text. The layout's x
    // plus the x of the line holding that position is the line's start in device pixels, and
    // dividing by dpi gives inches: for example, 250 px at 600 dpi is about 0.417 in.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int at = static_cast<int>(block.text().indexOf(text));
        if (at < 0)
            continue;
        const QTextLayout* layout = block.layout();
        return (layout->position().x() + layout->lineForTextPosition(at).x()) / dpi;
    }
    // A text found in no block throws, so it cannot pass as a line at the left edge.
    throw std::runtime_error("no line holds " + text.toStdString());
}

class PrintTest : public QObject {
    Q_OBJECT

  private slots:
    void EveryItemOfTheExportsMenuHasItsOwnAccessKey() {
        Tolvenar app;
        app.Start();
        std::set<QChar> keys;
        int items = 0;
        for (QAction* item : Find<QMenu>(app.Window(), "mnuExports")->actions()) {
            if (item->isSeparator())
                continue;
            ++items;
            const int amp = item->text().indexOf('&');
            // Unlike the Character menu, every non-separator item here must have an access key,
            // and no two may share one.
            QVERIFY2(amp >= 0, qPrintable(item->text()));
            QVERIFY2(keys.insert(item->text().at(amp + 1).toLower()).second, qPrintable(item->text()));
        }
        QCOMPARE(items, 8);
        QCOMPARE(Find<QAction>(app.Window(), "itmPrint")->text(), QString("Pr&int..."));
        QCOMPARE(Find<QAction>(app.Window(), "itmSavePdf")->text(), QString("&Save as PDF..."));
    }

    void SaveAsPdfProposesTheExportFolderAndTheName() {
        Tolvenar app;
        app.Start();
        MakeActive(app.Window());
        // Pointing the export folder at the test folder makes the proposed and written paths land
        // there.
        app.Session().SetExportFolder(app.Folder().toStdString());
        NameAndClass(app, "Brom <&>");
        // The chosen path has no extension. The file written is that path plus ".pdf", as the
        // checks below expect.
        const QString chosen = app.FilePath("table copy");
        app.dialogs.QueueChoice(chosen);
        ChooseByAccessKeys(app.Window(), Qt::Key_E, Qt::Key_S);

        // The proposal is the typed name, with its markup characters kept, plus ".pdf" in the
        // export folder.
        QCOMPARE(app.dialogs.ProposedPaths(), QStringList{app.FilePath("Brom <&>.pdf")});
        const QString written = chosen + ".pdf";
        QCOMPARE(LastMessage(app.dialogs).Text, "Character saved as " + written.toStdString());
        QCOMPARE(LastMessage(app.dialogs).Title, std::string("Save as PDF"));
        QCOMPARE(Head(written), QByteArray("%PDF-"));
        const QString text = PdfText(written);
        // The extracted text must begin with the name, level 1, the race Human and the first
        // class.
        QVERIFY2(text.startsWith("Brom <&> Level 1 Human " + Items(app.Window(), "lstClass").value(0)),
                 qPrintable(text));
        // Not an export: the format, the folder and the files beside it stay as they were.
        QCOMPARE(app.Session().ExportFormat(), sheet::ExportFormat::WordDocument);
        // Save as PDF leaves the export format unchanged, and no file with the other exports'
        // extensions is written beside the PDF.
        QCOMPARE(QDir(app.Folder()).entryList({"*.doc", "*.htm", "*.txt", "*.rtf"}), QStringList());
        QVERIFY(app.dialogs.AllUsed());
    }

    void CtrlPPrintsOnTheLocalesPaperThroughThePrintDialog() {
        Tolvenar app;
        app.Start();
        MakeActive(app.Window());
        NameAndClass(app, "Brom");
        const QString output = app.FilePath("printed.pdf");
        // Starting at Custom means that, if the print dialog is never shown, the value differs
        // from any real locale page size.
        QPageSize::PageSizeId offered = QPageSize::Custom;
        // The queued script records the paper the dialog offers, redirects output to a PDF file
        // and returns true to accept the dialog.
        app.dialogs.QueuePrinter([&](QPrinter& printer) {
            offered = printer.pageLayout().pageSize().id();
            // The player prints to a file instead of a printer.
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(output);
            return true;
        });
        QTest::keyClick(&app.Window(), Qt::Key_P, Qt::ControlModifier);

        QCOMPARE(app.dialogs.PrintDialogsShown(), 1);
        // The paper offered must be the one SheetPageSize gives for the current locale's
        // measurement system.
        QCOMPARE(offered, print::SheetPageSize(QLocale().measurementSystem()));
        // Like Save as PDF, a print that worked says where the sheet went.
        QCOMPARE(app.dialogs.Messages().size(), std::size_t{1});
        QCOMPARE(LastMessage(app.dialogs).Text, "Character saved as " + output.toStdString());
        QCOMPARE(LastMessage(app.dialogs).Title, std::string("Print"));
        // A successful print is reported without a beep.
        QVERIFY(!LastMessage(app.dialogs).Beep);
        QCOMPARE(Head(output), QByteArray("%PDF-"));
        QVERIFY2(PdfText(output).contains("Brom begins the game with"), qPrintable(PdfText(output)));
    }

    // With no printer the dialog can only print to a file; it offers the file Save as PDF would.
    void PrintWithoutAPrinterProposesTheExportFolder() {
        // This check is skipped when the machine has a printer, because the file-name proposal is
        // checked only for the printerless case.
        if (!QPrinterInfo::availablePrinterNames().isEmpty())
            QSKIP("this machine has a printer");
        Tolvenar app;
        app.Start();
        MakeActive(app.Window());
        app.Session().SetExportFolder(app.Folder().toStdString());
        NameAndClass(app, "Brom");
        QString offered;
        // The script reads the offered file name and returns false, cancelling the dialog, so
        // nothing is printed and no message follows.
        app.dialogs.QueuePrinter([&](QPrinter& printer) {
            offered = printer.outputFileName();
            return false;
        });
        ChooseByAccessKeys(app.Window(), Qt::Key_E, Qt::Key_I);
        QCOMPARE(offered, app.FilePath("Brom.pdf"));
        QVERIFY(app.dialogs.Messages().empty());
    }

    // The page indents the blocks the HTML export indents (the scores, the saving throws) as far
    // as a browser does: 40 pixels of a 96 dpi screen, whatever the page's resolution.
    void ThePageIndentsTheScoresAndSavesAsTheHtmlExport_data() {
        // Two resolutions show that the indent in inches does not depend on the page's dpi.
        QTest::addColumn<int>("dpi");
        QTest::newRow("600 dpi") << 600;
        QTest::newRow("1200 dpi") << 1200;
    }

    void ThePageIndentsTheScoresAndSavesAsTheHtmlExport() {
        QFETCH(int, dpi);
        Tolvenar app;
        app.Start();
        NameAndClass(app, "Brom");
        sheet::ExportRequest request;
        request.NameText = "Brom";
        // value_or turns an empty class selection into kNone. NameAndClass has selected row 0, so
        // a class is expected here.
        request.SelectedClass = app.Session().ClassList().SelectedValue().value_or(kNone);
        request.Figures = app.Session().FiguresOf(request.SelectedClass);
        sheet::PrintPreparation prepared = sheet::PrepareSheetForPrint(
            app.Session().ActiveRules(), app.Session().CurrentCharacter(), request, "Print");
        // With both a name and a class given, preparation must not refuse.
        QVERIFY(!prepared.Refusal);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // Writing into an in-memory buffer gives the document a page size and resolution without
        // creating a file.
        QPdfWriter writer(&buffer);
        writer.setResolution(dpi);
        QTextDocument document;
        print::LoadSheet(document, writer, prepared.Sheet.Html);
        // The text width is set to the writer's width in device pixels, so lines wrap as they
        // would on the page.
        document.setTextWidth(writer.width());
        const double name = LineStartInInches(document, "Brom", dpi);
        // 40 px at 96 dpi is about 0.4167 in, which is 250 device pixels at 600 dpi and 500 at
        // 1200 dpi.
        const double indent = 40.0 / 96.0;
        QCOMPARE(name, 0.0);
        for (const char* line : {"Str:", "Cha:", " vs poison", " vs spell"}) {
            const double at = LineStartInInches(document, line, dpi);
            // A tolerance of 0.01 in is 6 pixels at 600 dpi.
            QVERIFY2(std::abs(at - indent) < 0.01,
                     qPrintable(QString("%1 starts %2 in from the edge").arg(line).arg(at)));
        }
        QCOMPARE(LineStartInInches(document, "Brom begins the game with", dpi), 0.0);
    }

    void PrintAsksForWhatIsMissingAndCancelPrintsNothing() {
        Tolvenar app;
        app.Start();
        MakeActive(app.Window());
        // With neither name nor class, Print refuses before any print dialog opens.
        ChooseByAccessKeys(app.Window(), Qt::Key_E, Qt::Key_I);
        QCOMPARE(LastMessage(app.dialogs).Text, std::string("Choose a name and a class."));
        QCOMPARE(app.dialogs.PrintDialogsShown(), 0);

        // With only a class chosen, Save as PDF refuses for the name and proposes no path.
        Select(app.Window(), "lstClass", 0);
        ChooseByAccessKeys(app.Window(), Qt::Key_E, Qt::Key_S);
        QCOMPARE(LastMessage(app.dialogs).Text, std::string("Choose a name."));
        QVERIFY(app.dialogs.ProposedPaths().isEmpty());

        NameAndClass(app, "Brom");
        // No printer script: the dialog is cancelled.
        ChooseByAccessKeys(app.Window(), Qt::Key_E, Qt::Key_I);
        QCOMPARE(app.dialogs.PrintDialogsShown(), 1);
        // The two messages are the two refusals. The cancelled print adds none and writes no file.
        QCOMPARE(app.dialogs.Messages().size(), std::size_t{2});
        QCOMPARE(QDir(app.Folder()).entryList(QDir::Files), QStringList());
    }

    void AFailedSaveBeepsAndWritesNothing() {
        Tolvenar app;
        app.Start();
        MakeActive(app.Window());
        NameAndClass(app, "Brom");
        // The target lies in a folder that does not exist, so writing must fail.
        const QString target = app.FilePath("missing folder/Brom.pdf");
        app.dialogs.QueueChoice(target);
        ChooseByAccessKeys(app.Window(), Qt::Key_E, Qt::Key_S);
        QCOMPARE(LastMessage(app.dialogs).Text, "Could not write to " + target.toStdString());
        QVERIFY(LastMessage(app.dialogs).Beep);
        // A failed save beeps, and its message carries a non-empty Detail as well as the path.
        QVERIFY(!LastMessage(app.dialogs).Detail.empty());
        QVERIFY(!QFile::exists(target));
    }
};

}  // namespace

}  // namespace qel::tolvenar::test

// QTEST_MAIN builds main and runs each private slot of PrintTest in turn.
QTEST_MAIN(qel::tolvenar::test::PrintTest)

#include "print_gui_test.moc"
