#include "print/sheet_painter.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "rules/code_page.h"

namespace qel::print {
namespace {

constexpr int kBodyPointSize = 11;
// HTML measures indents and spacing in pixels of a 96 dpi screen.
constexpr double kHtmlPixelsPerInch = 96.0;

// Qt's HTML reader takes those pixels for the device's own (a block quote's indent of 40 is a
// fifteenth of an inch at 600 dpi), so the printed page would lose the export's indents: every
// block's margins and indent are turned into the device's pixels.
void ScaleHtmlLengths(QTextDocument& document, const QPaintDevice& device) {
    const double across = device.logicalDpiX() / kHtmlPixelsPerInch;
    const double down = device.logicalDpiY() / kHtmlPixelsPerInch;
    document.setIndentWidth(document.indentWidth() * across);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        format.setLeftMargin(format.leftMargin() * across);
        format.setRightMargin(format.rightMargin() * across);
        format.setTextIndent(format.textIndent() * across);
        format.setTopMargin(format.topMargin() * down);
        format.setBottomMargin(format.bottomMargin() * down);
        QTextCursor(block).setBlockFormat(format);
    }
}

// Lays the document out to the width of the page and returns the factor it must shrink by to fit
// the page's height (1 when it fits).
double FitToPage(QTextDocument& document, const QSizeF& area) {
    document.setTextWidth(area.width());
    const double height = document.size().height();
    if (height <= area.height())
        return 1.0;
    // The text is widened by the same factor, so the shrunk page is still as wide as the paper;
    // widening can only shorten it, so it still fits.
    const double scale = area.height() / height;
    document.setTextWidth(area.width() / scale);
    return scale;
}

void PaintOne(QPainter& painter, QPagedPaintDevice& device, const std::string& html) {
    QTextDocument document;
    LoadSheet(document, device, html);
    const QSizeF area(device.width(), device.height());
    const double scale = FitToPage(document, area);
    painter.save();
    painter.scale(scale, scale);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

}  // namespace

void LoadSheet(QTextDocument& document, QPaintDevice& device, const std::string& html) {
    // Point sizes turn into the device's own pixels, whatever its resolution.
    document.documentLayout()->setPaintDevice(&device);
    QFont body(QStringLiteral("serif"), kBodyPointSize);
    body.setStyleHint(QFont::Serif);
    // No ligatures: text copied or extracted from the PDF then reads as typed ("fi", not one glyph).
    body.setStyleStrategy(QFont::PreferNoShaping);
    document.setDefaultFont(body);
    document.setDocumentMargin(0);
    document.setHtml(SheetHtmlForQt(html));
    ScaleHtmlLengths(document, device);
}

QString SheetHtmlForQt(const std::string& exportBytes) {
    return QString::fromStdString(DecodeWindows1252(exportBytes));
}

bool PaintSheets(QPagedPaintDevice& device, const std::vector<std::string>& htmlDocuments) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (std::size_t page = 0; page < htmlDocuments.size(); ++page) {
        if (page > 0 && !device.newPage())
            return false;
        PaintOne(painter, device, htmlDocuments[page]);
    }
    return painter.end();
}

}  // namespace qel::print
