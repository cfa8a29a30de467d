// Paints character sheets, one a page, from the HTML export's documents: the same content in the
// same order as that export, laid out by Qt's rich-text engine.
#pragma once

#include <QString>
#include <string>
#include <vector>

class QPagedPaintDevice;
class QPaintDevice;
class QTextDocument;

namespace qel::print {

// The HTML export's bytes (Windows-1252, names escaped as entities) as the text Qt lays out.
QString SheetHtmlForQt(const std::string& exportBytes);

// Loads one export document for the device, in the page's font, with the export's indents and
// spacing as wide on the page as a browser shows them; not yet fitted to a page.
void LoadSheet(QTextDocument& document, QPaintDevice& device, const std::string& html);

// Each document on a page of its own, shrunk to fit when it would run over one page. The device
// (a PDF writer or a printer) has its page layout set already. False when it cannot be painted on.
bool PaintSheets(QPagedPaintDevice& device, const std::vector<std::string>& htmlDocuments);

}  // namespace qel::print
