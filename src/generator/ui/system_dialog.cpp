#include "generator/ui/system_dialog.h"

#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "generator/rules_file_preview.h"
#include "generator/ui/fitted_label.h"
#include "generator/ui/help_topics.h"
#include "generator/ui/platform_colours.h"
#include "ui/announcements.h"
#include "ui/browser_lists.h"
#include "ui/dialog_frame.h"
#include "ui/drive_list.h"
#include "ui/file_browser.h"
#include "ui/font_scale.h"
#include "ui/qt_text.h"
#include "ui/readable_colours.h"

namespace qel::tolvenar {
namespace {

// A rules-set name is one line of a file, of any length: this many lines show it, or its start.
constexpr int kNameLines = 3;

}  // namespace

SystemDialog::SystemDialog(const std::string& rulesFolder, QWidget* parent)
    : QDialog(parent),
      browser_(new ui::FileBrowser(this, "*.Qel", ui::FileBrowser::DriveFailure::ShowDriveOfFolder)),
      systemNameLabel_(new FittedLabel(kNameLines, this)),
      activateButton_(new QPushButton(tr("&Activate"), this)) {
    ui::MakeFixedDialog(*this, "frmSystem", tr("Choose Custom Rules"), kHelpCustomRules, Qt::WindowModal);
    systemNameLabel_->setObjectName("lblSystemName");
    systemNameLabel_->setAlignment(Qt::AlignCenter);  // plain text: an ampersand shows as itself
    activateButton_->setObjectName("cmdActivate");
    activateButton_->setDefault(true);
    auto* cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName("cmbCancel");
    LayOut(cancel);

    ui::FileList* files = browser_->Files();
    connect(browser_, &ui::FileBrowser::FolderOpened, this, &SystemDialog::FolderChanged);
    connect(files, &ui::FileList::FileChosen, this, &SystemDialog::ExamineFile);
    connect(files, &ui::FileList::FileDoubleClicked, this, [this] {
        if (activateButton_->isEnabled())
            Activate();
    });
    connect(activateButton_, &QPushButton::clicked, this, &SystemDialog::Activate);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    browser_->Folders()->setAccessibleName(tr("Folders"));
    browser_->Drives()->setAccessibleName(tr("Drives"));
    browser_->Files()->setAccessibleName(tr("Files"));
    browser_->Start(ui::ToQt(rulesFolder));
    // The player comes here to pick a rules file: the cursor starts in the file list, or, in a
    // folder without rules files, in the folder list, where Enter opens the highlighted folder.
    if (files->count() > 0)
        files->setFocus();
    else
        browser_->Folders()->setFocus();
    ui::FixSize(*this);
}

// Folders upper left with the drives below them, the files on the right, and along the bottom
// "&Activate", the label and "&Cancel"; Tab follows the same order.
void SystemDialog::LayOut(QPushButton* cancel) {
    QWidget& folderList = *browser_->Folders();
    QWidget& fileList = *browser_->Files();
    folderList.setFixedSize(ui::ScaledToFont(260, folderList), ui::ScaledToFont(210, folderList));
    fileList.setFixedSize(ui::ScaledToFont(240, fileList), ui::ScaledToFont(270, fileList));
    auto* layout = new QGridLayout(this);
    auto* folders = new QVBoxLayout;
    folders->addWidget(browser_->Path());
    folders->addWidget(browser_->Folders());
    layout->addLayout(folders, 0, 0);
    layout->addWidget(browser_->Drives(), 1, 0);
    layout->addWidget(browser_->Files(), 0, 1, 2, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(activateButton_);
    bottom->addWidget(systemNameLabel_, 1);  // all the room between the buttons
    bottom->addWidget(cancel);
    layout->addLayout(bottom, 2, 0, 1, 2);
    setTabOrder(browser_->Folders(), browser_->Drives());
    setTabOrder(browser_->Drives(), browser_->Files());
    setTabOrder(browser_->Files(), activateButton_);
    setTabOrder(activateButton_, cancel);
}

void SystemDialog::FolderChanged() {
    ShowVerdict(tr(generator::kNoFileSelected), false);
}

void SystemDialog::ExamineFile(const QString& name) {
    const QString path = QDir(browser_->Folder()).filePath(name);
    const generator::RulesFileVerdict preview = generator::ExamineRulesFile(path.toStdString());
    ShowVerdict(ui::ToQt(preview.Text), preview.Usable);
}

// A rules-set name in the button-text colour, a reason in red; only a name can be activated.
void SystemDialog::ShowVerdict(const QString& text, bool usable) {
    verdictUsable_ = usable;
    ColourVerdict();
    systemNameLabel_->SetWholeText(text);
    activateButton_->setEnabled(usable);
    // The keyboard stays in the file list; a reason in red is read out as it appears.
    if (!usable)
        ui::AnnounceAlert(*systemNameLabel_);
}

// The red of a reason is shaded from the window's background so that it reads in any scheme.
void SystemDialog::ColourVerdict() {
    QPalette colours = systemNameLabel_->palette();
    colours.setColor(QPalette::WindowText, verdictUsable_ ? ResolveColour(generator::kButtonTextColour, palette())
                                                          : ui::WarningRed(palette().color(QPalette::Window)));
    systemNameLabel_->setPalette(colours);
}

void SystemDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange && systemNameLabel_ != nullptr)
        ColourVerdict();
    QDialog::changeEvent(event);
}

// Chooses the file the label names: the one chosen in the file list of the folder that is open.
void SystemDialog::Activate() {
    const QString folder = browser_->FolderWithSeparator();
    chosenFile_ = (folder + browser_->Files()->ChosenName()).toStdString();
    folder_ = folder.toStdString();
    accept();
}

}  // namespace qel::tolvenar
