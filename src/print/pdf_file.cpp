/*
 * Renders sheets into a PDF held in memory. For saving, those bytes go to the atomic file writer,
 * so a layout failure writes nothing to disk.
 */
#include "print/pdf_file.h"

#include <QBuffer>
#include <QPdfWriter>
#include <string_view>

#include "print/page_setup.h"
#include "print/sheet_painter.h"
#include "qel/version.h"
#include "rules/file_io.h"

namespace qel::print {
namespace {

// Fine enough that the rounding of glyph positions never shows; the file size does not depend on it.
constexpr int kResolutionDpi = 600;

}  // namespace

Result<QByteArray> SheetsPdf(const std::vector<std::string>& htmlDocuments, const std::string& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kResolutionDpi);
        // Uses the default argument: Letter or A4, chosen by the current locale's measurement
        // system.
        writer.setPageLayout(SheetPageLayout());
        writer.setTitle(QString::fromStdString(title));
        writer.setCreator(QStringLiteral("Qel " QEL_VERSION));
        if (!PaintSheets(writer, htmlDocuments))
            return Problem{0, "the pages could not be laid out"};
    }
    return bytes;
}

Result<void> WriteSheetsPdf(const std::filesystem::path& path, const std::vector<std::string>& htmlDocuments,
                            const std::string& title) {
    Result<QByteArray> pdf = SheetsPdf(htmlDocuments, title);
    if (!pdf)
        return pdf.Error();
    // QByteArray's signed size is cast to the view's length. An existing file is replaced only
    // when the write succeeds as a whole.
    return WriteFileAtomically(path,
                               std::string_view(pdf.Value().constData(), static_cast<std::size_t>(pdf.Value().size())));
}

}  // namespace qel::print
