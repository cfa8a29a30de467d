/*
 * Lays out a file browser's drive list, path and folder list beside OK and Cancel buttons, and
 * opens the browser at the given export folder. OK accepts and Cancel rejects; after an accept the
 * caller reads Folder(), which returns the folder the browser has open.
 */
#include "generator/ui/export_folder_dialog.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "generator/ui/help_topics.h"
#include "ui/browser_lists.h"
#include "ui/dialog_frame.h"
#include "ui/drive_list.h"
#include "ui/file_browser.h"
#include "ui/font_scale.h"

namespace qel::tolvenar {

ExportFolderDialog::ExportFolderDialog(const QString& exportFolder, QWidget* parent)
    : QDialog(parent), browser_(new ui::FileBrowser(this, {}, ui::FileBrowser::DriveFailure::ShowOpeningDrive)) {
    ui::MakeFixedDialog(*this, "frmExportFolder", tr("Choose export folder"), kHelpExports, Qt::WindowModal);
    QWidget& folders = *browser_->Folders();
    // The folder list's size is scaled to the font, so a larger text size gets a larger list.
    folders.setFixedSize(ui::ScaledToFont(300, folders), ui::ScaledToFont(240, folders));

    auto* ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName("Command1");
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();

    auto* lists = new QVBoxLayout;
    lists->addWidget(browser_->Drives());
    lists->addWidget(browser_->Path());
    lists->addWidget(browser_->Folders());
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(buttons);

    // Top to bottom, then the buttons beside the lists.
    setTabOrder(browser_->Drives(), browser_->Folders());
    setTabOrder(browser_->Folders(), ok);
    setTabOrder(ok, cancel);

    browser_->Folders()->setAccessibleName(tr("Folders"));
    browser_->Drives()->setAccessibleName(tr("Drives"));
    browser_->Start(exportFolder);
    // The player's first move is through the folders.
    browser_->Folders()->setFocus();

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Sizing runs last, once every control is in the layout, since FixSize keeps the size the
    // contents need.
    ui::FixSize(*this);
}

QString ExportFolderDialog::Folder() const {
    // The separators are given in the platform's native form.
    return QDir::toNativeSeparators(browser_->Folder());
}

}  // namespace qel::tolvenar
