#include "generator/ui/export_folder_dialog.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "generator/ui/dialog_frame.h"
#include "generator/ui/folder_lists.h"
#include "generator/ui/help_topics.h"

namespace qel::tolvenar {

ExportFolderDialog::ExportFolderDialog(const QString& exportFolder, QWidget* parent)
    : QDialog(parent), drive1_(new DriveList(this)), dir1_(new FolderList(this)) {
    MakeFixedDialog(this, "frmExportFolder", tr("Choose export folder"), kHelpExports);
    drive1_->setObjectName("Drive1");
    dir1_->setObjectName("Dir1");
    dir1_->setFixedSize(300, 240);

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
    lists->addWidget(drive1_);
    lists->addWidget(dir1_);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(buttons);

    // A folder that has gone since it was chosen opens the home folder instead.
    if (!dir1_->Open(exportFolder))
        dir1_->Open(QDir::homePath());
    drive1_->ShowDriveOf(dir1_->Folder());
    openingDrive_ = drive1_->Drive();

    connect(drive1_, &DriveList::DriveChosen, this, &ExportFolderDialog::DriveChosen);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    FixSize(this);
}

QString ExportFolderDialog::Folder() const {
    return QDir::toNativeSeparators(dir1_->Folder());
}

// A drive that cannot be read returns the list to the drive the dialog opened on, silently.
void ExportFolderDialog::DriveChosen(const QString& root) {
    if (!dir1_->Open(root))
        drive1_->setCurrentText(openingDrive_);
}

}  // namespace qel::tolvenar
