/*
 * Asks Qt for the writable documents location and turns it into a filesystem path in the local
 * file-name encoding.
 */
#include "generator/ui/documents_folder.h"

#include <QFile>
#include <QStandardPaths>

namespace qel::tolvenar {

std::filesystem::path DesktopDocumentsFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return std::filesystem::path(QFile::encodeName(folder).toStdString());
}

}  // namespace qel::tolvenar
