#include "editor/ui/main_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "editor/file_paths.h"
#include "editor/list_operations.h"
#include "editor/load_save.h"
#include "editor/ui/class_window.h"
#include "editor/ui/files_window.h"
#include "editor/ui/help_topics.h"
#include "editor/ui/modifiers_window.h"
#include "editor/ui/race_window.h"
#include "editor/ui/terminology_window.h"
#include "editor/ui/widget_kit.h"

namespace qel::editor::ui {
namespace {

// Enter in a list opens its selected entry; other keys go on as usual.
class EnterOpens : public QObject {
  public:
    EnterOpens(QListWidget* list, std::function<void()> open) : QObject(list), open_(std::move(open)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                open_();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> open_;
};

// A page and a quill, drawn rather than shipped so that no image plug-in is needed.
QIcon QuillornIcon() {
    QPixmap picture(64, 64);
    picture.fill(Qt::transparent);
    QPainter paint(&picture);
    paint.setRenderHint(QPainter::Antialiasing);
    paint.setPen(QPen(QColor(107, 79, 42), 3));
    paint.setBrush(QColor(244, 236, 216));
    paint.drawRoundedRect(6, 10, 40, 48, 3, 3);
    paint.setPen(QPen(QColor(107, 79, 42), 2));
    for (int y : {22, 30, 38})
        paint.drawLine(13, y, y == 38 ? 30 : 38, y);
    QPainterPath quill;
    quill.moveTo(58, 4);
    quill.cubicTo(44, 10, 36, 24, 32, 44);
    quill.lineTo(36, 44);
    quill.cubicTo(42, 28, 50, 16, 58, 4);
    paint.setPen(QPen(QColor(29, 58, 90), 1.5));
    paint.setBrush(QColor(58, 110, 165));
    paint.drawPath(quill);
    return QIcon(picture);
}

int SelectedRow(const QListWidget* list) {
    QListWidgetItem* current = list->currentItem();
    return current != nullptr && current->isSelected() ? list->currentRow() : -1;
}

void Fill(QListWidget* list, const std::vector<std::string>& names) {
    list->clear();
    for (const std::string& name : names)
        list->addItem(ToQt(name));
    list->setCurrentRow(-1);
}

}  // namespace

MainWindow::MainWindow(qel::ui::DialogService& dialogs, QString startFolder)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      dialogs_(dialogs),
      startFolder_(std::move(startFolder)),
      state_(StartEditor()) {
    setObjectName("frmQuillorn");
    setWindowTitle("Qel Quillorn v2");
    setWindowIcon(QuillornIcon());
    qel::ui::SetHelpContext(this, kHelpMainWindow);
    systemName_ = MakeBox(this, "txtSystemName");
    QPushButton* terminology = MakeButton(this, "Set Custom Terminology", "cmdTerminology");
    QPushButton* modifiers = MakeButton(this, "Set Modifiers for Abilities", "cmdModifiers");
    QPushButton* load = MakeButton(this, "Load Rules", "cmdLoadSystem");
    QPushButton* saveAs = MakeButton(this, "Save As", "cmdSaveAs");
    QPushButton* save = MakeButton(this, "Save Rules", "cmdSaveSystem");

    auto* lists = new QHBoxLayout;
    lists->addWidget(BuildListColumn("lblClasses", "Classes", "lstClasses", classes_, "cmdAddClass", "cmdModifyClass",
                                     "cmdRemoveClass"));
    lists->addWidget(
        BuildListColumn("lblRaces", "Races", "lstRaces", races_, "cmdAddRace", "cmdModifyRace", "cmdRemoveRace"));
    auto* files = new QHBoxLayout;
    for (QPushButton* button : {load, saveAs, save})
        files->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeLabel(this, "Name for the system of rules", "lblSystemNameCaption"));
    layout->addWidget(systemName_);
    layout->addWidget(terminology);
    layout->addWidget(modifiers);
    layout->addLayout(lists);
    layout->addLayout(files);

    connect(systemName_, &QLineEdit::textEdited, this,
            [this](const QString& name) { SetSystemName(state_, FromQt(name)); });
    connect(terminology, &QPushButton::clicked, this, [this] { OpenTerminology(); });
    connect(modifiers, &QPushButton::clicked, this, [this] { OpenModifiers(); });
    connect(load, &QPushButton::clicked, this, [this] { LoadRules(); });
    connect(saveAs, &QPushButton::clicked, this, [this] { SaveAs(); });
    connect(save, &QPushButton::clicked, this, [this] { SaveSystem(); });
    connect(findChild<QPushButton*>("cmdAddClass"), &QPushButton::clicked, this, [this] { AddClass(); });
    connect(findChild<QPushButton*>("cmdModifyClass"), &QPushButton::clicked, this, [this] { ModifyClass(); });
    connect(findChild<QPushButton*>("cmdRemoveClass"), &QPushButton::clicked, this, [this] { RemoveClass(); });
    connect(findChild<QPushButton*>("cmdAddRace"), &QPushButton::clicked, this, [this] { AddRace(); });
    connect(findChild<QPushButton*>("cmdModifyRace"), &QPushButton::clicked, this, [this] { ModifyRace(); });
    connect(findChild<QPushButton*>("cmdRemoveRace"), &QPushButton::clicked, this, [this] { RemoveRace(); });
    connect(classes_, &QListWidget::itemDoubleClicked, this, [this] { ModifyClass(); });
    connect(races_, &QListWidget::itemDoubleClicked, this, [this] { ModifyRace(); });
    classes_->installEventFilter(new EnterOpens(classes_, [this] { ModifyClass(); }));
    races_->installEventFilter(new EnterOpens(races_, [this] { ModifyRace(); }));
    ShowRules();
    FixSize(*this);
}

QWidget* MainWindow::BuildListColumn(const char* labelName, const QString& caption, const char* listName,
                                     QListWidget*& list, const char* addName, const char* modifyName,
                                     const char* removeName) {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(MakeLabel(column, caption, labelName));
    list = new QListWidget(column);
    list->setObjectName(listName);
    list->setFixedHeight(220);
    list->setMinimumWidth(220);
    layout->addWidget(list);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(MakeButton(column, "Add", addName));
    buttons->addWidget(MakeButton(column, "Modify", modifyName));
    buttons->addWidget(MakeButton(column, "Remove", removeName));
    layout->addLayout(buttons);
    return column;
}

void MainWindow::OpenCommandLine(const std::string& commandLine) {
    if (commandLine.empty())
        return;
    DecodedPath path = DecodePath(commandLine);
    state_.CurrentFolder = path.Folder;
    state_.CurrentFileName = path.FileName;
    if (path.FileName.empty())
        return;
    if (std::optional<Message> message = LoadFile(state_, LoadOrigin::CommandLine))
        dialogs_.ShowMessage(this, *message);
    ShowRules();
}

void MainWindow::ShowRules() {
    systemName_->setText(ToQt(state_.Rules.SystemName));
    Fill(classes_, ClassNames(state_.Rules));
    Fill(races_, RaceNames(state_.Rules));
}

void MainWindow::AddRace() {
    if (std::optional<Message> full = CheckRoomForRace(state_.Rules)) {
        dialogs_.ShowMessage(this, *full);
        return;
    }
    RunRaceDialog(DialogMode::New, state_.Rules.RaceCount());
}

void MainWindow::ModifyRace() {
    if (int row = SelectedRow(races_); row >= 0)
        RunRaceDialog(DialogMode::Edit, row);
}

void MainWindow::RemoveRace() {
    editor::RemoveRace(state_, SelectedRow(races_));
    Fill(races_, RaceNames(state_.Rules));
}

void MainWindow::AddClass() {
    if (std::optional<Message> full = CheckRoomForClass(state_.Rules)) {
        dialogs_.ShowMessage(this, *full);
        return;
    }
    RunClassDialog(DialogMode::New, state_.Rules.ClassCount());
}

void MainWindow::ModifyClass() {
    if (int row = SelectedRow(classes_); row >= 0)
        RunClassDialog(DialogMode::Edit, row);
}

void MainWindow::RemoveClass() {
    editor::RemoveClass(state_, SelectedRow(classes_));
    Fill(classes_, ClassNames(state_.Rules));
}

void MainWindow::RunRaceDialog(DialogMode mode, int target) {
    RaceWindow dialog(state_, dialogs_, mode, target, this);
    if (dialogs_.RunDialog(dialog) == QDialog::Accepted)
        Fill(races_, RaceNames(state_.Rules));
}

void MainWindow::RunClassDialog(DialogMode mode, int target) {
    ClassWindow dialog(state_, dialogs_, mode, target, this);
    if (dialogs_.RunDialog(dialog) == QDialog::Accepted)
        Fill(classes_, ClassNames(state_.Rules));
}

void MainWindow::OpenTerminology() {
    TerminologyWindow dialog(state_, this);
    dialogs_.RunDialog(dialog);
}

void MainWindow::OpenModifiers() {
    ModifiersWindow dialog(state_, dialogs_, this);
    dialogs_.RunDialog(dialog);
}

bool MainWindow::ChooseFile(FileDialogMode mode) {
    FilesWindow dialog(state_, mode, startFolder_, this);
    return dialogs_.RunDialog(dialog) == QDialog::Accepted;
}

void MainWindow::LoadRules() {
    if (!ChooseFile(FileDialogMode::Load))
        return;
    if (std::optional<Message> message = LoadFile(state_, LoadOrigin::FileDialog))
        dialogs_.ShowMessage(this, *message);
    ShowRules();
}

void MainWindow::SaveAs() {
    if (ChooseFile(FileDialogMode::Save))
        Save();
}

bool MainWindow::SaveSystem() {
    if (SaveNeedsFileChoice(state_) && !ChooseFile(FileDialogMode::Save))
        return false;
    return Save();
}

bool MainWindow::Save() {
    std::optional<Message> message = SaveRules(state_);
    if (message)
        dialogs_.ShowMessage(this, *message);
    return !message;
}

// Unsaved changes are offered for saving; the window stays open when the user cancels or the
// save does not happen.
void MainWindow::closeEvent(QCloseEvent* event) {
    std::optional<Message> question = UnsavedChangesQuestion(state_);
    if (!question)
        return event->accept();
    MessageAnswer answer = dialogs_.ShowMessage(this, *question);
    if (answer == MessageAnswer::No || (answer == MessageAnswer::Yes && SaveSystem()))
        event->accept();
    else
        event->ignore();
}

}  // namespace qel::editor::ui
