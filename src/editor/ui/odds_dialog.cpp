/*
 * A modal window with a read-only table of how likely one roll gives each race, and each race with
 * each class. The rows come from OddsTable over the rules converted by GameSystemFrom, held in an
 * OddsModel. The view sorts through the model when a heading is clicked. Ctrl+C in the table, or
 * the Copy button, puts the rows on the clipboard as text in the order the table shows them.
 */
#include "editor/ui/odds_dialog.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/ui/help_topics.h"
#include "editor/ui/widget_kit.h"
#include "rules/rules_conversion.h"

namespace qel::quillorn {

OddsDialog::OddsDialog(const EditorRules& rules, QWidget* parent) : QDialog(parent) {
    MakeFixedDialog(*this, "dlgOdds", tr("Odds"), kHelpOdds, Qt::ApplicationModal);
    QLabel* intro = MakeLabel(this,
                              tr("The chance that one Method I roll (3d6 for each ability, in order) gives each "
                                 "race, and each race with each class it allows. Click a heading to sort."),
                              "lblOdds");
    intro->setWordWrap(true);
    model_ = new OddsModel(OddsTable(GameSystemFrom(rules)), this);
    table_ = new QTableView(this);
    table_->setObjectName("tblOdds");
    table_->setAccessibleName(windowTitle());  // the sentence above describes it; the title names it
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setMinimumSize(620, 360);
    // The widths follow the names of the first rows the view measures, not of all 65,281 a
    // maximal rules set has.
    table_->resizeColumnsToContents();
    // The rows start in rules order; a click on a heading sorts by that column.
    table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    table_->setSortingEnabled(true);

    auto* copyKey = new QAction(this);
    copyKey->setShortcut(QKeySequence::Copy);
    // The shortcut works only while the focus is in the table, so Ctrl+C elsewhere in the window
    // is left alone.
    copyKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    table_->addAction(copyKey);
    connect(copyKey, &QAction::triggered, this, [this] { CopyToClipboard(); });

    QPushButton* copy = MakeButton(this, tr("&Copy"), "cmdCopy");
    QPushButton* close = MakeButton(this, tr("Close"), "cmdClose");
    close->setDefault(true);
    connect(copy, &QPushButton::clicked, this, [this] { CopyToClipboard(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(table_);
    layout->addLayout(buttons);
    ChainTabOrder({table_, copy, close});
    FinishWindow(*this);
}

QString OddsDialog::TextToCopy() const {
    // selectedRows returns the rows in the order they were selected, so they are sorted by view
    // row. If view rows 5 and 2 are selected, row 2 is copied first.
    QModelIndexList selected = table_->selectionModel()->selectedRows();
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<OddsRow> shown;
    // RowAt maps each view row through the current sort to the row it shows.
    const auto take = [&](int viewRow) { shown.push_back(model_->RowAt(viewRow)); };
    if (selected.isEmpty()) {
        for (int viewRow = 0; viewRow < model_->rowCount(); ++viewRow)
            take(viewRow);
    } else {
        for (const QModelIndex& index : selected)
            take(index.row());
    }
    return ToQt(OddsTableText(shown));
}

void OddsDialog::CopyToClipboard() const {
    QGuiApplication::clipboard()->setText(TextToCopy());
}

}  // namespace qel::quillorn
