/*
 * The main editing window: a box for the rules' name, a column each for classes and races with
 * Add, Modify and Remove, three file buttons and a menu bar. Each action calls an editor function
 * or opens a modal dialog through the dialog service on the shared EditorState, then redraws from
 * that state. AfterChange turns what an action changed into one Undo step, and ShowTitle then
 * refreshes the title and the Undo and Redo items. Loading and saving go through files_, which was
 * built with this window as its host and asks its questions through it.
 */
#include "editor/ui/main_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QVBoxLayout>
#include <utility>

#include "editor/list_operations.h"
#include "editor/load_save.h"
#include "editor/rules_questions.h"
#include "editor/ui/check_rules_dialog.h"
#include "editor/ui/class_dialog.h"
#include "editor/ui/help_topics.h"
#include "editor/ui/modifiers_dialog.h"
#include "editor/ui/quillorn_icon.h"
#include "editor/ui/race_dialog.h"
#include "editor/ui/recent_files_store.h"
#include "editor/ui/terminology_dialog.h"
#include "editor/ui/widget_kit.h"
#include "ui/font_scale.h"
#include "ui/window_role.h"

namespace qel::quillorn {
namespace {

// Qt reads "[*]" in a title as the place of the modified mark; a file may be named so.
QString LiteralTitle(const std::string& title) {
    // Doubling each placeholder makes Qt show it as written: a title "x[*]" becomes "x[*][*]",
    // which the title bar shows as "x[*]" with no modified mark put there.
    return ToQt(title).replace("[*]", "[*][*]");
}

}  // namespace

// files_ is given recent_ and this window. It relies on recent_ being declared before it, so that
// recent_ is already filled from settings, which may be null, when files_ is built.
MainWindow::MainWindow(editor::EditorState& state, ui::DialogService& dialogs, QString startFolder, QSettings* settings)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state),
      dialogs_(dialogs),
      startFolder_(std::move(startFolder)),
      settings_(settings),
      recent_(LoadRecentFiles(settings)),
      files_(state_, recent_, *this) {
    setObjectName("frmQuillorn");
    ui::ExposeAsWindow(staticMetaObject.className());
    setWindowIcon(QuillornIcon());
    ui::SetHelpContext(this, kHelpMainWindow);
    // Built top to bottom, left to right, which is also the order Tab visits them in.
    QLabel* nameCaption = MakeLabel(this, "Name for the system of rules", "lblSystemNameCaption");
    systemName_ = MakeBox(this, "txtSystemName");
    nameCaption->setBuddy(systemName_);
    QPushButton* terminology = MakeButton(this, "Set Custom Terminology", "cmdTerminology");
    QPushButton* modifiers = MakeButton(this, "Set Modifiers for Abilities", "cmdModifiers");
    ListColumn classes =
        BuildListColumn("lblClasses", "Classes", "lstClasses", "cmdAddClass", "cmdModifyClass", "cmdRemoveClass");
    ListColumn races = BuildListColumn("lblRaces", "Races", "lstRaces", "cmdAddRace", "cmdModifyRace", "cmdRemoveRace");
    // The two lists are kept as members because the actions, the event filter and the destructor
    // all reach them after the constructor ends.
    classes_ = classes.List;
    races_ = races.List;
    QPushButton* load = MakeButton(this, "Load Rules", "cmdLoadSystem");
    QPushButton* saveAs = MakeButton(this, "Save As", "cmdSaveAs");
    QPushButton* save = MakeButton(this, "Save Rules", "cmdSaveSystem");

    auto* lists = new QHBoxLayout;
    lists->addWidget(classes.Column);
    lists->addWidget(races.Column);
    auto* files = new QHBoxLayout;
    for (QPushButton* button : {load, saveAs, save})
        files->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    // The menu bar sits above the window's own controls, which keep their places below it.
    layout->setMenuBar(BuildMenus());
    layout->addWidget(nameCaption);
    layout->addWidget(systemName_);
    layout->addWidget(terminology);
    layout->addWidget(modifiers);
    layout->addLayout(lists);
    layout->addLayout(files);
    // The chain sets the Tab order outright, so each list's own Add, Modify and Remove come
    // between it and the next list.
    ChainTabOrder({systemName_, terminology, modifiers, classes.List, classes.Add, classes.Modify, classes.Remove,
                   races.List, races.Add, races.Modify, races.Remove, load, saveAs, save});

    // textEdited fires only for the user's typing, not for setText, so ShowRules and the refusal
    // in RenameRules can reset the box without calling RenameRules again.
    connect(systemName_, &QLineEdit::textEdited, this, [this](const QString& name) { RenameRules(name); });
    // This ends the run of typing that RenameRules commits under ChangeKind::NameTyping.
    connect(systemName_, &QLineEdit::editingFinished, this, [this] { state_.EndTyping(); });
    // Undo and Redo in the name box are the window's, so the box and the rules never part.
    systemName_->installEventFilter(this);
    // Edit > Duplicate acts on the list that last had the focus.
    races_->installEventFilter(this);
    classes_->installEventFilter(this);
    connect(terminology, &QPushButton::clicked, this, [this] { OpenTerminology(); });
    connect(modifiers, &QPushButton::clicked, this, [this] { OpenModifiers(); });
    connect(load, &QPushButton::clicked, this, [this] { LoadRules(); });
    connect(saveAs, &QPushButton::clicked, this, [this] { SaveAs(); });
    connect(save, &QPushButton::clicked, this, [this] { SaveRules(); });
    ConnectColumn(classes, &MainWindow::AddClass, &MainWindow::ModifyClass, &MainWindow::RemoveClass);
    ConnectColumn(races, &MainWindow::AddRace, &MainWindow::ModifyRace, &MainWindow::RemoveRace);
    // ShowTitle dereferences undo_ and redo_, so this first fill from the state must stay after
    // the menus are built.
    ShowRules();
    FinishWindow(*this);
}

// Every widget is parented to Column, so the whole column is placed, and later destroyed, as one
// widget.
MainWindow::ListColumn MainWindow::BuildListColumn(const char* labelName, const QString& caption, const char* listName,
                                                   const char* addName, const char* modifyName,
                                                   const char* removeName) {
    ListColumn built;
    built.Column = new QWidget(this);
    auto* layout = new QVBoxLayout(built.Column);
    // With no margins, the column's caption and list line up with the name box above them.
    layout->setContentsMargins(0, 0, 0, 0);
    QLabel* label = MakeLabel(built.Column, caption, labelName);
    layout->addWidget(label);
    built.List = new SingleChoiceList(built.Column, listName);
    // The caption's mnemonic moves the focus to the list.
    label->setBuddy(built.List);
    // The list gets a fixed height and a minimum width, both scaled to its font, so only the width
    // grows when the window is resized.
    built.List->setFixedHeight(ui::ScaledToFont(220, *built.List));
    built.List->setMinimumWidth(ui::ScaledToFont(220, *built.List));
    layout->addWidget(built.List);
    built.Add = MakeButton(built.Column, "Add", addName);
    built.Modify = MakeButton(built.Column, "Modify", modifyName);
    built.Remove = MakeButton(built.Column, "Remove", removeName);
    auto* buttons = new QHBoxLayout;
    // Both columns have an Add, a Modify and a Remove; each says which list it acts on.
    for (QPushButton* button : {built.Add, built.Modify, built.Remove}) {
        // For example, the classes column's three buttons all carry the description "Classes".
        button->setAccessibleDescription(caption);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    return built;
}

// A double-click on an entry, or Enter in the list, opens the entry as Modify does.
void MainWindow::ConnectColumn(const ListColumn& column, void (MainWindow::*add)(), void (MainWindow::*modify)(),
                               void (MainWindow::*remove)()) {
    // Each slot calls the member function that was passed in on this window, so one routine wires
    // both the class column and the race column.
    connect(column.Add, &QPushButton::clicked, this, [this, add] { (this->*add)(); });
    connect(column.Modify, &QPushButton::clicked, this, [this, modify] { (this->*modify)(); });
    connect(column.Remove, &QPushButton::clicked, this, [this, remove] { (this->*remove)(); });
    connect(column.List, &QListWidget::itemDoubleClicked, this, [this, modify] { (this->*modify)(); });
    column.List->SetEnterAction([this, modify] { (this->*modify)(); });
    // With a custom policy the list emits customContextMenuRequested with the click's position in
    // its own coordinates, and ShowListMenu builds the menu from that.
    column.List->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(column.List, &QWidget::customContextMenuRequested, this,
            [this, list = column.List](const QPoint& where) { ShowListMenu(list, where); });
}

// QWidget's destructor closes the window, which takes the focus from the name box and so emits its
// editingFinished; by then this window's own members are gone, so its signals must not reach us.
MainWindow::~MainWindow() {
    systemName_->disconnect(this);
    // The filters go too. Events that reach the children while QWidget tears them down would
    // otherwise call eventFilter on a window whose own destructor has already run.
    for (QObject* watched :
         {static_cast<QObject*>(systemName_), static_cast<QObject*>(races_), static_cast<QObject*>(classes_)})
        watched->removeEventFilter(this);
}

void MainWindow::OpenCommandLine(const std::string& commandLine) {
    // files_ may load the file that the command line names into state_, so the widgets are
    // refilled afterwards.
    files_.OpenCommandLine(commandLine);
    ShowRules();
}

void MainWindow::RenameRules(const QString& name) {
    // A refusal leaves the rules' name as it was. The box is set back to that name, which does not
    // emit textEdited, the message is shown, and the focus returns to the box.
    if (std::optional<Message> refusal = editor::SetSystemName(state_, FromQt(name))) {
        systemName_->setText(ToQt(state_.Rules.SystemName));  // the box keeps what the rules hold
        dialogs_.ShowMessage(this, *refusal);
        systemName_->setFocus();
        return;
    }
    // Only an accepted name is committed, and it is committed as name typing.
    state_.CommitChange(editor::ChangeKind::NameTyping);
    ShowTitle();
}

void MainWindow::ShowRules() {
    systemName_->setText(ToQt(state_.Rules.SystemName));
    classes_->ShowNames(editor::ClassNames(state_.Rules));
    races_->ShowNames(editor::RaceNames(state_.Rules));
    ShowTitle();
}

// The title is built from the whole editor state, and Undo and Redo are enabled only while the
// state can undo or redo.
void MainWindow::ShowTitle() {
    setWindowTitle(LiteralTitle(editor::MainWindowTitle(state_)));
    undo_->setEnabled(state_.CanUndo());
    redo_->setEnabled(state_.CanRedo());
}

void MainWindow::AfterChange() {
    state_.CommitChange();
    ShowTitle();
}

void MainWindow::AddRace() {
    // When there is no room the dialog never opens. Otherwise a new race takes the index just past
    // the last one, so with 3 races the target is 3.
    if (std::optional<Message> full = editor::CheckRoomForRace(state_.Rules)) {
        dialogs_.ShowMessage(this, *full);
        return;
    }
    RunRaceDialog(editor::DialogMode::New, state_.Rules.RaceCount());
}

void MainWindow::ModifyRace() {
    // With no selection, SelectedRow is negative and nothing opens.
    if (int row = races_->SelectedRow(); row >= 0)
        RunRaceDialog(editor::DialogMode::Edit, row);
}

void MainWindow::RemoveRace() {
    // The list is refilled from the rules after the removal, and the removal is then committed as
    // one step.
    editor::RemoveRace(state_, races_->SelectedRow());
    races_->ShowNames(editor::RaceNames(state_.Rules));
    AfterChange();
}

void MainWindow::AddClass() {
    if (std::optional<Message> full = editor::CheckRoomForClass(state_.Rules)) {
        dialogs_.ShowMessage(this, *full);
        return;
    }
    RunClassDialog(editor::DialogMode::New, state_.Rules.ClassCount());
}

void MainWindow::ModifyClass() {
    if (int row = classes_->SelectedRow(); row >= 0)
        RunClassDialog(editor::DialogMode::Edit, row);
}

void MainWindow::RemoveClass() {
    editor::RemoveClass(state_, classes_->SelectedRow());
    classes_->ShowNames(editor::ClassNames(state_.Rules));
    AfterChange();
}

void MainWindow::RunRaceDialog(editor::DialogMode mode, int target) {
    RaceDialog dialog(state_, dialogs_, mode, target, this);
    // Only an accepted dialog refreshes the names, keeping the selected row. AfterChange still
    // runs when the dialog is cancelled.
    if (dialogs_.RunDialog(dialog) == QDialog::Accepted)
        races_->ShowNamesKeepingSelection(editor::RaceNames(state_.Rules));
    AfterChange();
}

void MainWindow::RunClassDialog(editor::DialogMode mode, int target) {
    ClassDialog dialog(state_, dialogs_, mode, target, this);
    if (dialogs_.RunDialog(dialog) == QDialog::Accepted)
        classes_->ShowNamesKeepingSelection(editor::ClassNames(state_.Rules));
    AfterChange();
}

void MainWindow::OpenTerminology() {
    // The dialog works on state_ itself. AfterChange commits whatever it left, whatever button
    // closed it.
    TerminologyDialog dialog(state_, dialogs_, this);
    dialogs_.RunDialog(dialog);
    AfterChange();
}

void MainWindow::OpenModifiers() {
    ModifiersDialog dialog(state_, dialogs_, this);
    dialogs_.RunDialog(dialog);
    AfterChange();
}

void MainWindow::CheckRules() {
    CheckRulesDialog dialog(state_, dialogs_, this);
    dialogs_.RunDialog(dialog);
    // Both lists and the title are refreshed after the check, but no Undo step is committed here.
    classes_->ShowNamesKeepingSelection(editor::ClassNames(state_.Rules));
    races_->ShowNamesKeepingSelection(editor::RaceNames(state_.Rules));
    ShowTitle();
}

void MainWindow::LoadRules() {
    // The lists are refilled only when files_ reports that it loaded rules.
    if (files_.LoadRules())
        ShowRules();
    ShowTitle();  // a save the question led to names the file
}

void MainWindow::SaveAs() {
    files_.SaveAs();
    ShowTitle();
}

void MainWindow::SaveRules() {
    files_.SaveRules();
    ShowTitle();
}

// The window stays open when the user cancels or the save does not happen.
void MainWindow::closeEvent(QCloseEvent* event) {
    // MayDiscardChanges decides whether the close goes ahead.
    if (files_.MayDiscardChanges())
        event->accept();
    else
        event->ignore();
}

}  // namespace qel::quillorn
