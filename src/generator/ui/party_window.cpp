// The party window's controls, its rendering and the member buttons.
#include "generator/ui/party_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include "generator/messages.h"
#include "generator/ui/help_topics.h"
#include "generator/ui/spoken_names.h"
#include "ui/focus_mark.h"
#include "ui/plain_text_widgets.h"
#include "ui/qt_text.h"
#include "ui/readable_colours.h"
#include "ui/tab_order.h"
#include "ui/window_role.h"

namespace qel::tolvenar {
namespace {

// Ability a sits in column kFixedColumns + a, so ability 0 is column 3.
constexpr int kFixedColumns = 3;  // name, race, class; then the six scores
// Title of every message box this window shows about the party itself.
constexpr const char* kPartyTitle = "Party";

// The accessible name is set explicitly from SpokenCaption of the caption, not left to the
// button's mnemonic text.
QPushButton* MakeNamedButton(QWidget* parent, const QString& caption, const char* name) {
    QPushButton* button = ui::MakeButton(parent, caption, name);
    button->setAccessibleName(SpokenCaption(caption));
    return button;
}

// Text from a file, shown as it stands: a table item never reads markup.
QTableWidgetItem* MakeItem(const std::string& text, bool number) {
    auto* item = new QTableWidgetItem(ui::ToQt(text));
    // Selectable and enabled but not editable, so a cell can be read and chosen but never changed
    // in place.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    // The tooltip keeps the full text when a long name is cut off in its column.
    item->setToolTip(item->text());
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

}  // namespace

PartyWindow::PartyWindow(QWidget* owner, ui::DialogService& dialogs, PartyWindowLinks links, GameSystem builtInRules)
    : QWidget(owner, Qt::Window), dialogs_(dialogs), links_(std::move(links)), roster_(std::move(builtInRules)) {
    setObjectName("frmParty");
    ui::ExposeAsWindow(staticMetaObject.className());
    ui::SetHelpContext(this, kHelpParty);
    // The controls must exist before Render, which sets their text and enabled states.
    BuildControls();
    Render();
    // Room for a party of a dozen with their names, in whatever text size the desktop uses.
    const QFontMetrics metrics = fontMetrics();
    // For example, the window is 100 average characters wide and 24 lines tall; expandedTo keeps
    // the size hint wherever it is larger in either direction.
    resize(sizeHint().expandedTo(QSize(metrics.averageCharWidth() * 100, metrics.lineSpacing() * 24)));
}

void PartyWindow::BuildControls() {
    membersLabel_ = new QLabel(tr("&Members:"), this);
    membersLabel_->setObjectName("lblMembers");
    table_ = new QTableWidget(this);
    table_->setObjectName("tblMembers");
    // The table is spoken with the caption of the label that names it.
    table_->setAccessibleName(SpokenCaption(membersLabel_->text()));
    membersLabel_->setBuddy(table_);
    // One whole row at a time and no editing, so the current row is the roster's single selected
    // member.
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false);  // Tab leaves the table for the buttons
    table_->verticalHeader()->setVisible(false);
    table_->setColumnCount(kFixedColumns + kAbilityCount);
    // Every column fits its contents except column 0, which the next lines make stretch.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A name of 255 characters must not push the scores out of the window: it is cut, with the
    // whole name in the tooltip.
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table_->setTextElideMode(Qt::ElideRight);
    ui::KeepSelectionReadable(*table_);
    ui::KeepSelectionReadable(*table_->horizontalHeader());
    ui::ShowFocusMark(*table_);

    addButton_ = MakeNamedButton(this, tr("&Add"), "cmdAdd");
    addButton_->setToolTip(tr("Add the character the main window shows"));
    removeButton_ = MakeNamedButton(this, tr("&Remove"), "cmdRemove");
    upButton_ = MakeNamedButton(this, tr("Move &up"), "cmdMoveUp");
    downButton_ = MakeNamedButton(this, tr("Move &down"), "cmdMoveDown");
    openMemberButton_ = MakeNamedButton(this, tr("&Open in main window"), "cmdOpenMember");
    saveButton_ = MakeNamedButton(this, tr("&Save party..."), "cmdSaveParty");
    openButton_ = MakeNamedButton(this, tr("Open &party..."), "cmdOpenParty");
    printButton_ = MakeNamedButton(this, tr("Pr&int party..."), "cmdPrintParty");
    pdfButton_ = MakeNamedButton(this, tr("Save party as PD&F..."), "cmdSavePartyPdf");
    closeButton_ = MakeNamedButton(this, tr("&Close"), "cmdClose");

    auto* memberButtons = new QVBoxLayout;
    // The member buttons stack down the right side of the table, with the stretch pushing them to
    // the top.
    for (QPushButton* button : {addButton_, removeButton_, upButton_, downButton_, openMemberButton_})
        memberButtons->addWidget(button);
    memberButtons->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(table_, 1);
    top->addLayout(memberButtons);

    auto* fileButtons = new QGridLayout;
    fileButtons->addWidget(saveButton_, 0, 0);
    fileButtons->addWidget(openButton_, 0, 1);
    fileButtons->addWidget(printButton_, 0, 2);
    fileButtons->addWidget(pdfButton_, 0, 3);
    // The stretch in column 4 pushes Close to the right edge, away from the file buttons.
    fileButtons->setColumnStretch(4, 1);
    fileButtons->addWidget(closeButton_, 0, 5);

    auto* whole = new QVBoxLayout(this);
    whole->addWidget(membersLabel_);
    whole->addLayout(top, 1);
    whole->addLayout(fileButtons);

    // Tab runs from the table through the member buttons and then along the file row, in the order
    // they appear.
    ui::ChainTabOrder({table_, addButton_, removeButton_, upButton_, downButton_, openMemberButton_, saveButton_,
                       openButton_, printButton_, pdfButton_, closeButton_});
    // Only the new row is used; it is -1 when the table is cleared.
    connect(table_, &QTableWidget::currentCellChanged, this, [this](int row) { RowChosen(row); });
    // Enter or a double-click on a row opens that member, the same as the button does.
    connect(table_, &QTableWidget::cellActivated, this, &PartyWindow::OpenMember);
    connect(addButton_, &QPushButton::clicked, this, &PartyWindow::AddShownCharacter);
    connect(removeButton_, &QPushButton::clicked, this, &PartyWindow::RemoveMember);
    connect(upButton_, &QPushButton::clicked, this, &PartyWindow::MoveMemberUp);
    connect(downButton_, &QPushButton::clicked, this, &PartyWindow::MoveMemberDown);
    connect(openMemberButton_, &QPushButton::clicked, this, &PartyWindow::OpenMember);
    connect(saveButton_, &QPushButton::clicked, this, &PartyWindow::SaveParty);
    connect(openButton_, &QPushButton::clicked, this, &PartyWindow::OpenParty);
    connect(printButton_, &QPushButton::clicked, this, &PartyWindow::PrintParty);
    connect(pdfButton_, &QPushButton::clicked, this, &PartyWindow::SavePartyAsPdf);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    // Esc closes the window as it closes a dialog; the party stays for the next opening.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
}

void PartyWindow::Render() {
    // While this flag is set, RowChosen ignores the currentCellChanged signals that setRowCount
    // and setCurrentCell send during the rebuild; without it, Render would call itself and select
    // rows the roster did not choose.
    rendering_ = true;
    setWindowTitle(ui::ToQt(roster_.Title()));
    RenderTable();
    // Each enabled state comes from the roster, so a button is usable only when its roster action
    // applies.
    removeButton_->setEnabled(roster_.HasSelection());
    upButton_->setEnabled(roster_.CanMoveUp());
    downButton_->setEnabled(roster_.CanMoveDown());
    openMemberButton_->setEnabled(roster_.HasSelection());
    for (QPushButton* button : {saveButton_, printButton_, pdfButton_})
        button->setEnabled(roster_.HasMembers());
    rendering_ = false;
}

void PartyWindow::RenderTable() {
    // Three fixed headings come first, then one per ability in the order the roster gives,
    // matching the column layout of kFixedColumns.
    QStringList headings{tr("Name"), tr("Race"), tr("Class")};
    for (const std::string& ability : roster_.AbilityHeadings())
        headings << ui::ToQt(ability);
    table_->setHorizontalHeaderLabels(headings);
    const std::vector<generator::MemberRow> rows = roster_.Rows();
    table_->setRowCount(static_cast<int>(rows.size()));
    // Every item is rebuilt from the roster's rows on each render.
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const generator::MemberRow& row = rows[static_cast<std::size_t>(r)];
        table_->setItem(r, 0, MakeItem(row.Name, false));
        table_->setItem(r, 1, MakeItem(row.Race, false));
        table_->setItem(r, 2, MakeItem(row.Class, false));
        for (int a = 0; a < kAbilityCount; ++a)
            table_->setItem(r, kFixedColumns + a, MakeItem(std::to_string(At(row.AdjustedScores, a)), true));
    }
    // The table's current cell follows the roster's selection; (-1, -1) leaves no current row.
    if (roster_.HasSelection())
        table_->setCurrentCell(roster_.Selected(), 0);
    else
        table_->setCurrentCell(-1, -1);
}

void PartyWindow::RowChosen(int row) {
    if (rendering_)
        return;
    // A click by the user moves the roster's selection, and the buttons are then enabled to match.
    roster_.Select(row);
    Render();
}

void PartyWindow::Tell(const std::string& text, const std::string& title, const std::string& detail) {
    // The last argument is true only when there is a detail to show.
    Message message = generator::MakeMessage(text, title, MessageButtons::Ok, !detail.empty());
    message.Detail = detail;
    dialogs_.ShowMessage(this, message);
}

bool PartyWindow::Confirm(const std::string& text, const std::string& title) {
    // Only a Yes answer counts; any other answer, including closing the box, is a no.
    return dialogs_.ShowMessage(this, generator::MakeMessage(text, title, MessageButtons::YesNo)) == MessageAnswer::Yes;
}

void PartyWindow::AddShownCharacter() {
    Result<generator::SavedCharacter> shown = links_.shownCharacter();
    // Nothing is added when the main window cannot give the character, and the reason is shown
    // instead.
    if (!shown) {
        Tell("The character cannot join the party. " + shown.Error().Reason, kPartyTitle);
        return;
    }
    // The roster's refusals say which character and why in one sentence.
    if (Result<void> added = roster_.Add(shown.Value(), links_.rulesBytes()); !added)
        Tell(added.Error().Message(), kPartyTitle);
    // Render runs whether or not the roster took the character.
    Render();
}

void PartyWindow::RemoveMember() {
    // The roster acts on its own selection; the button is enabled only when there is one.
    roster_.Remove();
    Render();
}

void PartyWindow::MoveMemberUp() {
    roster_.MoveUp();
    Render();
}

void PartyWindow::MoveMemberDown() {
    roster_.MoveDown();
    Render();
}

void PartyWindow::OpenMember() {
    // Nothing happens when no member is selected.
    if (std::optional<generator::SavedCharacter> member = roster_.SelectedMember())
        links_.openInMainWindow(*member);
}

}  // namespace qel::tolvenar
