#include "generator/print/sheet_painter.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>

#include "rules/code_page.h"

namespace qel::print {
namespace {

constexpr int kBodyPointSize = 11;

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
    // Point sizes turn into the device's own pixels, whatever its resolution.
    document.documentLayout()->setPaintDevice(&device);
    QFont body(QStringLiteral("serif"), kBodyPointSize);
    body.setStyleHint(QFont::Serif);
    // No ligatures: text copied or extracted from the PDF then reads as typed ("fi", not one glyph).
    body.setStyleStrategy(QFont::PreferNoShaping);
    document.setDefaultFont(body);
    document.setDocumentMargin(0);
    document.setHtml(SheetHtmlForQt(html));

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
