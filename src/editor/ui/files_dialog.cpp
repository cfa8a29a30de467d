#include "editor/ui/files_dialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/file_paths.h"
#include "editor/ui/help_topics.h"
#include "editor/ui/widget_kit.h"
#include "ui/announcements.h"
#include "ui/browser_lists.h"
#include "ui/drive_list.h"
#include "ui/file_browser.h"
#include "ui/font_scale.h"
#include "ui/readable_colours.h"

namespace qel::quillorn {

using ui::FileBrowser;
using ui::FileList;

FilesDialog::FilesDialog(editor::FileDialogMode mode, const QString& startFolder, QWidget* parent)
    : QDialog(parent), files_{mode, std::nullopt} {
    MakeFixedDialog(*this, "frmFiles", ToQt(FileDialogCaption(mode)), kHelpFiles, Qt::ApplicationModal);
    browser_ = new FileBrowser(this, "*.Qel", FileBrowser::DriveFailure::ShowDriveOfFolder);
    confirm_ = MakeButton(this, ToQt(ConfirmCaption(mode)), "cmdActivate");
    confirm_->setDefault(true);
    confirm_->setEnabled(false);
    QPushButton* cancel = MakeButton(this, "&Cancel", "cmbCancel");
    label_ = MakeLabel(this, {}, "lblSystemName");
    label_->setAlignment(Qt::AlignCenter);
    label_->setTextFormat(Qt::PlainText);
    label_->setMinimumWidth(ui::ScaledToFont(300, *label_));
    name_ = MakeBox(this, "txtFileName");
    nameRefusal_ = MakeLabel(this, {}, "lblFileNameRefusal");
    nameRefusal_->setTextFormat(Qt::PlainText);
    ui::ColourLabelText(*nameRefusal_, true);
    nameRefusal_->setWordWrap(true);
    // The line keeps its room while empty, so that the fixed-size window need not grow for it.
    QSizePolicy keepRoom = nameRefusal_->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(mode == editor::FileDialogMode::Save);
    nameRefusal_->setSizePolicy(keepRoom);
    nameRefusal_->hide();
    label_->setVisible(mode == editor::FileDialogMode::Load);
    name_->setVisible(mode == editor::FileDialogMode::Save);
    // The lists and the name box have no captions; they are read by what they hold.
    browser_->Folders()->setAccessibleName("Folders");
    browser_->Drives()->setAccessibleName("Drives");
    browser_->Files()->setAccessibleName("Files");
    name_->setAccessibleName("File name");
    LayOut(cancel);

    connect(browser_, &FileBrowser::FolderOpened, this, [this] { OpenFolder(); });
    connect(browser_->Files(), &FileList::FileChosen, this, [this](const QString& name) { ChooseFile(name); });
    connect(browser_->Files(), &FileList::FileDoubleClicked, this, [this] {
        if (confirm_->isEnabled())
            Confirm();
    });
    connect(confirm_, &QPushButton::clicked, this, [this] { Confirm(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(name_, &QLineEdit::textChanged, this, [this](const QString& name) { TypeName(name); });
    ShowLabel(editor::NoFileSelected());
    browser_->Start(startFolder);
    // The cursor starts where the player acts first: the name box when saving, the files when loading.
    if (mode == editor::FileDialogMode::Save)
        name_->setFocus();
    else
        browser_->Files()->setFocus();
    FinishWindow(*this);
}

// Folders upper left with the drives below them, the files on the right, and along the bottom the
// confirm button, the label or name box, and "&Cancel"; Tab follows the same order.
void FilesDialog::LayOut(QPushButton* cancel) {
    QWidget& folderList = *browser_->Folders();
    QWidget& fileList = *browser_->Files();
    folderList.setFixedSize(ui::ScaledToFont(260, folderList), ui::ScaledToFont(200, folderList));
    browser_->Drives()->setFixedWidth(ui::ScaledToFont(260, folderList));
    fileList.setFixedSize(ui::ScaledToFont(240, fileList), ui::ScaledToFont(252, fileList));
    auto* grid = new QGridLayout;
    auto* folders = new QVBoxLayout;
    folders->addWidget(browser_->Path());
    folders->addWidget(browser_->Folders());
    grid->addLayout(folders, 0, 0);
    grid->addWidget(browser_->Drives(), 1, 0);
    grid->addWidget(browser_->Files(), 0, 1, 2, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(confirm_);
    bottom->addWidget(label_, 1);
    bottom->addWidget(name_, 1);
    bottom->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(bottom);
    layout->addWidget(nameRefusal_);
    setTabOrder(browser_->Folders(), browser_->Drives());
    setTabOrder(browser_->Drives(), browser_->Files());
    setTabOrder(browser_->Files(), confirm_);
    setTabOrder(confirm_, name_);
    setTabOrder(name_, cancel);
}

QString FilesDialog::Folder() const {
    return browser_->Folder();
}

// Loading starts over in another folder; a name typed for saving stays, to be saved there.
void FilesDialog::OpenFolder() {
    if (files_.Mode == editor::FileDialogMode::Load)
        ShowLabel(editor::NoFileSelected());
}

void FilesDialog::ChooseFile(const QString& name) {
    if (files_.Mode == editor::FileDialogMode::Save)
        name_->setText(name);
    else
        ShowLabel(editor::ExamineFile(FromQt(Folder()), FromQt(name)));
}

void FilesDialog::ShowLabel(const editor::FileLabel& label) {
    label_->setText(ToQt(label.Text));
    labelIsWarning_ = label.Colour == editor::LabelColour::Red;
    ui::ColourLabelText(*label_, labelIsWarning_);
    confirm_->setEnabled(label.ConfirmEnabled());
    // The keyboard stays in the file list; a refusal in red is read out as it appears.
    if (labelIsWarning_)
        ui::AnnounceAlert(*label_);
}

// The refusal reds are worked out from the scheme's background, so they follow a new scheme.
void FilesDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && label_ != nullptr) {
        ui::ColourLabelText(*label_, labelIsWarning_);
        ui::ColourLabelText(*nameRefusal_, true);
    }
}

// A name that cannot be used leaves "&Save" unavailable and says why (an empty box needs no words).
void FilesDialog::TypeName(const QString& name) {
    std::optional<std::string> refusal = editor::FileNameRefusal(FromQt(name));
    confirm_->setEnabled(!refusal);
    nameRefusal_->setText(ToQt(refusal.value_or(std::string())));
    nameRefusal_->setVisible(refusal && !refusal->empty());
    // A screen reader speaks the reason as it appears, as a sighted player sees it appear.
    if (nameRefusal_->isVisible())
        ui::AnnounceAlert(*nameRefusal_);
}

void FilesDialog::Confirm() {
    QString name = files_.Mode == editor::FileDialogMode::Save ? name_->text() : browser_->Files()->ChosenName();
    editor::AcceptFile(files_, FromQt(Folder()), FromQt(name));
    accept();
}

}  // namespace qel::quillorn
