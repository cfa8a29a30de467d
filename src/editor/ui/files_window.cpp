/*
 * Lets the user pick a *.Qel file to load, or name one to save, using a folder list, a drive box
 * and a file list. SetFolder is where the open folder changes: the constructor, a folder item and
 * a drive all lead there, and it rebuilds the folder list, re-roots the file view and, when
 * loading, resets the label. When loading, the label for the selected file decides whether the
 * confirm button is enabled; when saving, the typed name decides. Confirm passes the folder and
 * name to ConfirmFile on the shared state and accepts.
 */
#include "editor/ui/files_window.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>

#include "editor/file_paths.h"
#include "editor/ui/help_topics.h"
#include "editor/ui/widget_kit.h"

namespace qel::editor::ui {
namespace {

// The platform has no drive letters: the "drives" are the root folder and the home folder.
QStringList Drives() {
    // Index 0 is the root and index 1 the home folder; DriveOf and ShowFolderList both rely on
    // this order.
    return {QDir::rootPath(), QDir::homePath()};
}

int DriveOf(const QString& folder) {
    QString home = QDir::homePath();
    // The folder home itself, or any folder inside it, gives item 1, and any other folder gives 0.
    // The added slash keeps a sibling such as /home/ab from matching a home of /home/a.
    return folder == home || folder.startsWith(home + "/") ? 1 : 0;
}

}  // namespace

FilesWindow::FilesWindow(EditorState& state, FileDialogMode mode, const QString& startFolder, QWidget* parent)
    : QDialog(parent), state_(state), mode_(mode) {
    MakeFixedDialog(*this, "frmFiles", ToQt(FileDialogCaption(mode)));
    qel::ui::SetHelpContext(this, kHelpFiles);
    confirm_ = MakeButton(this, ToQt(ConfirmCaption(mode)), "cmdActivate");
    confirm_->setDefault(true);
    confirm_->setEnabled(false);
    QPushButton* cancel = MakeButton(this, "&Cancel", "cmbCancel");
    label_ = MakeLabel(this, {}, "lblSystemName");
    label_->setAlignment(Qt::AlignCenter);
    label_->setTextFormat(Qt::PlainText);
    label_->setMinimumWidth(300);
    name_ = MakeBox(this, "txtFileName");
    label_->setVisible(mode == FileDialogMode::Load);
    name_->setVisible(mode == FileDialogMode::Save);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(confirm_);
    bottom->addWidget(label_, 1);
    bottom->addWidget(name_, 1);
    bottom->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildLists());
    layout->addLayout(bottom);

    connect(confirm_, &QPushButton::clicked, this, [this] { Confirm(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(name_, &QLineEdit::textChanged, this, [this](const QString& name) { NameEdited(name); });
    ShowLabel(NoFileSelected());
    // The start folder is made absolute to match the absolute paths that the folder items store,
    // which SetFolder compares against.
    SetFolder(QFileInfo(startFolder).absoluteFilePath());
    FixSize(*this);
}

QWidget* FilesWindow::BuildLists() {
    auto* lists = new QWidget(this);
    auto* grid = new QGridLayout(lists);
    grid->setContentsMargins(0, 0, 0, 0);
    dir_ = new QListWidget(lists);
    dir_->setObjectName("Dir1");
    dir_->setFixedSize(260, 220);
    dir_->setIconSize(QSize(16, 16));
    drive_ = new QComboBox(lists);
    drive_->setObjectName("Drive1");
    drive_->addItems(Drives());
    drive_->setFixedWidth(260);
    // Because setNameFilterDisables is false, files that fail the *.Qel filter are hidden rather
    // than shown greyed out.
    files_ = new QFileSystemModel(this);
    files_->setFilter(QDir::Files | QDir::Hidden | QDir::System);
    files_->setNameFilters({"*.Qel"});
    files_->setNameFilterDisables(false);
    file_ = new QListView(lists);
    file_->setObjectName("File1");
    file_->setModel(files_);
    file_->setFixedSize(240, 252);
    grid->addWidget(dir_, 0, 0);
    grid->addWidget(drive_, 1, 0);
    grid->addWidget(file_, 0, 1, 2, 1);

    // Each folder item keeps its full path in Qt::UserRole, and both activating an item and a
    // single click on it open that folder.
    connect(dir_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { SetFolder(item->data(Qt::UserRole).toString()); });
    connect(dir_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { SetFolder(item->data(Qt::UserRole).toString()); });
    connect(drive_, &QComboBox::activated, this, [this](int item) { ChooseDrive(item); });
    // When saving, the file's name is copied into the name box, which then runs NameEdited through
    // textChanged. When loading, the label is worked out again for the new file.
    connect(file_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (mode_ == FileDialogMode::Save)
            name_->setText(SelectedFile());
        else
            ExamineSelected();
    });
    connect(file_, &QListView::doubleClicked, this, [this] {
        if (confirm_->isEnabled())
            Confirm();
    });
    return lists;
}

void FilesWindow::SetFolder(const QString& folder) {
    // Skips repeats, so clicking the open folder does not rebuild the list. folder_ starts empty,
    // so the first call always goes through.
    if (folder == folder_)
        return;
    folder_ = folder;
    driveItem_ = DriveOf(folder);
    drive_->setCurrentIndex(driveItem_);
    ShowFolderList();
    // setRootPath returns the folder's index, which becomes the view's root. The selection is
    // cleared so that no file from the previous folder stays chosen.
    file_->setRootIndex(files_->setRootPath(folder));
    file_->clearSelection();
    if (mode_ == FileDialogMode::Load)
        ShowLabel(NoFileSelected());
}

// As a folder list box shows it: the way down from the drive to the folder, each step indented,
// then the folders inside it. The list is read at once, so it never changes under the user.
void FilesWindow::ShowFolderList() {
    QStringList way;
    QString drive = QDir(Drives().at(driveItem_)).absolutePath();
    // Climbs up from folder_, prepending each step, until it reaches the drive or cdUp fails at
    // the top. For example, /home/a/b on the drive /home/a gives /home/a, then /home/a/b.
    for (QDir step(folder_);;) {
        way.prepend(step.absolutePath());
        if (step.absolutePath() == drive || !step.cdUp())
            break;
    }
    QFileIconProvider icons;
    dir_->clear();
    int depth = 0;
    auto add = [&](const QString& path, const QString& name) {
        auto* item = new QListWidgetItem(icons.icon(QFileIconProvider::Folder), QString(depth * 2, ' ') + name, dir_);
        item->setData(Qt::UserRole, path);
    };
    for (const QString& path : way) {
        // The root's fileName is empty, so the root is shown as "/" itself.
        add(path, path == "/" ? path : QFileInfo(path).fileName());
        ++depth;
    }
    // The open folder is the last step of the way and becomes the current row before its
    // subfolders are added below it.
    dir_->setCurrentRow(dir_->count() - 1);
    QDir inside(folder_);
    for (const QString& name : inside.entryList(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                                QDir::Name | QDir::IgnoreCase))
        add(inside.filePath(name), name);
    dir_->scrollToItem(dir_->currentItem());
}

// A drive that cannot be entered puts the list back on the drive of the folder shown before.
void FilesWindow::ChooseDrive(int item) {
    QString drive = Drives().value(item);
    QDir target(drive);
    if (!target.isReadable()) {
        drive_->setCurrentIndex(driveItem_);
        return;
    }
    SetFolder(drive);
}

QString FilesWindow::SelectedFile() const {
    QModelIndex current = file_->currentIndex();
    // A current index that is not selected counts as no file, so an empty name is returned.
    if (!current.isValid() || !file_->selectionModel()->isSelected(current))
        return {};
    return files_->fileName(current);
}

void FilesWindow::ExamineSelected() {
    FileLabel label = ExamineFile(FromQt(folder_), FromQt(SelectedFile()));
    ShowLabel(label);
}

void FilesWindow::ShowLabel(const FileLabel& label) {
    label_->setText(ToQt(label.Text));
    // The dialog's own palette: the label's has been coloured by its style sheet.
    QColor colour = label.Colour == LabelColour::Red ? QColor(255, 0, 0) : palette().color(QPalette::ButtonText);
    label_->setStyleSheet(QString("color: %1").arg(colour.name()));
    confirm_->setEnabled(label.ConfirmEnabled());
}

void FilesWindow::NameEdited(const QString& name) {
    confirm_->setEnabled(FileNameAcceptable(FromQt(name)));
}

void FilesWindow::Confirm() {
    // When loading, the name comes from the selection; a double-click reaches here only while
    // ShowLabel has left the button enabled.
    QString name = mode_ == FileDialogMode::Save ? name_->text() : SelectedFile();
    ConfirmFile(state_, FromQt(folder_), FromQt(name));
    accept();
}

}  // namespace qel::editor::ui
