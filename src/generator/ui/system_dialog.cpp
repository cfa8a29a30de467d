#include "generator/ui/system_dialog.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "generator/rules_file_preview.h"
#include "generator/session.h"
#include "generator/ui/dialog_frame.h"
#include "generator/ui/folder_lists.h"
#include "generator/ui/help_topics.h"
#include "generator/ui/platform_colours.h"

namespace qel::tolvenar {

SystemDialog::SystemDialog(gen::GeneratorSession& session, QWidget* parent)
    : QDialog(parent),
      session_(session),
      drive1_(new DriveList(this)),
      dir1_(new FolderList(this)),
      file1_(new FileList("*.Qel", this)),
      lblSystemName_(new QLabel(this)),
      cmdActivate_(new QPushButton(tr("&Activate"), this)) {
    MakeFixedDialog(this, "frmSystem", tr("Choose Custom Rules"), kHelpCustomRules);
    drive1_->setObjectName("Drive1");
    dir1_->setObjectName("Dir1");
    file1_->setObjectName("File1");
    lblSystemName_->setObjectName("lblSystemName");
    lblSystemName_->setTextFormat(Qt::PlainText);  // an ampersand shows as itself
    lblSystemName_->setAlignment(Qt::AlignCenter);
    lblSystemName_->setFixedWidth(240);
    cmdActivate_->setObjectName("cmdActivate");
    cmdActivate_->setDefault(true);
    auto* cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName("cmbCancel");

    dir1_->setFixedSize(260, 230);
    file1_->setFixedSize(240, 270);
    auto* layout = new QGridLayout(this);
    layout->addWidget(dir1_, 0, 0);
    layout->addWidget(drive1_, 1, 0);
    layout->addWidget(file1_, 0, 1, 2, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cmdActivate_);
    bottom->addStretch();
    bottom->addWidget(lblSystemName_);
    bottom->addStretch();
    bottom->addWidget(cancel);
    layout->addLayout(bottom, 2, 0, 1, 2);

    connect(drive1_, &DriveList::DriveChosen, this, &SystemDialog::DriveChosen);
    connect(dir1_, &FolderList::FolderChanged, this, &SystemDialog::FolderChanged);
    connect(file1_, &FileList::Clicked, this, &SystemDialog::ExamineFile);
    connect(file1_, &FileList::DoubleClicked, this, [this] {
        if (cmdActivate_->isEnabled())
            Activate();
    });
    connect(cmdActivate_, &QPushButton::clicked, this, &SystemDialog::Activate);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // A remembered folder that has gone opens the home folder instead.
    if (!dir1_->Open(QString::fromStdString(session_.RulesFolder)))
        dir1_->Open(QDir::homePath());
    drive1_->ShowDriveOf(dir1_->Folder());
    FixSize(this);
}

// A drive that cannot be read puts the list back on the drive of the folder shown.
void SystemDialog::DriveChosen(const QString& root) {
    if (!dir1_->Open(root))
        drive1_->ShowDriveOf(dir1_->Folder());
}

void SystemDialog::FolderChanged(const QString& folder) {
    file1_->ShowFolder(folder);
    ShowVerdict(tr(gen::kNoFileSelected), false);
}

void SystemDialog::ExamineFile() {
    const QString name = file1_->SelectedName();
    if (name.isEmpty()) {
        ShowVerdict(tr(gen::kNoFileSelected), false);
        return;
    }
    gen::RulesFilePreview preview = gen::ExamineRulesFile(QDir(file1_->Folder()).filePath(name).toStdString());
    ShowVerdict(QString::fromStdString(preview.Text), preview.Usable);
}

// A rules-set name in the button-text colour, a reason in red; only a name can be activated.
void SystemDialog::ShowVerdict(const QString& text, bool usable) {
    QPalette colours = lblSystemName_->palette();
    colours.setColor(QPalette::WindowText,
                     usable ? ResolveColour(gen::kButtonTextColour, palette()) : QColor(255, 0, 0));
    lblSystemName_->setPalette(colours);
    lblSystemName_->setText(text);
    cmdActivate_->setEnabled(usable);
}

QString SystemDialog::OpenFolderWithSeparator() const {
    QString folder = QDir::toNativeSeparators(dir1_->Folder());
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    return folder;
}

void SystemDialog::Activate() {
    const QString folder = OpenFolderWithSeparator();
    session_.LoadSystem((folder + file1_->SelectedName()).toStdString());
    session_.RulesFolder = folder.toStdString();
    accept();
}

}  // namespace qel::tolvenar
