// PDF through QtGui on the offscreen platform: fonts and text layout need a QGuiApplication, but qel
// must run where there is no display, so it chooses the platform itself.
#include <QGuiApplication>
#include <cstdlib>
#include <memory>

#include "cli/pdf_output.h"
#include "print/pdf_file.h"

namespace qel::cli {
namespace {

// Qt's notes about the missing desktop (no runtime folder, no session bus) mean nothing to a user of
// qel; its failures come back as the writer's reason.
void QuietQtNotes(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type == QtFatalMsg)
        std::abort();
}

// The application exists only while the PDF is painted, and only when no other one does (a test
// that runs qel inside its own Qt program keeps its own).
class OffscreenGui {
  public:
    OffscreenGui() {
        if (QCoreApplication::instance() != nullptr)
            return;
        previous_ = qInstallMessageHandler(QuietQtNotes);
        app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    ~OffscreenGui() {
        if (!app_)
            return;
        app_.reset();
        qInstallMessageHandler(previous_);
    }
    OffscreenGui(const OffscreenGui&) = delete;
    OffscreenGui& operator=(const OffscreenGui&) = delete;

  private:
    char program_[4] = "qel";
    char platformOption_[10] = "-platform";
    char platform_[10] = "offscreen";
    char* argv_[4] = {program_, platformOption_, platform_, nullptr};
    int argc_ = 3;
    QtMessageHandler previous_ = nullptr;
    std::unique_ptr<QGuiApplication> app_;
};

}  // namespace

bool PdfAvailable() {
    return true;
}

Result<void> WritePdf(const std::string& path, const std::vector<std::string>& htmlDocuments,
                      const std::string& title) {
    OffscreenGui gui;
    return print::WriteSheetsPdf(path, htmlDocuments, title);
}

}  // namespace qel::cli
