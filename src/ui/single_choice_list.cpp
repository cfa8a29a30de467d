#include "ui/single_choice_list.h"

#include <QKeyEvent>

#include "ui/focus_mark.h"

namespace qel::ui {
namespace {

bool IsArrow(int key) {
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}

bool JumpsTheHighlight(int key) {
    return key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

}  // namespace

SingleChoiceList::SingleChoiceList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    ShowFocusMark(*this);
}

int SingleChoiceList::SelectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

QItemSelectionModel::SelectionFlags SingleChoiceList::selectionCommand(const QModelIndex& index,
                                                                       const QEvent* event) const {
    QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (!index.isValid() || command.testAnyFlags(QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::NoUpdate;
    return command;
}

// The view itself would move the highlight first and choose the entry it lands on, skipping the
// highlighted one, or choose nothing at all where it cannot move (Down in a list of one).
void SingleChoiceList::keyPressEvent(QKeyEvent* event) {
    const bool nothingChosen = SelectedRow() < 0 && count() > 0;
    if (nothingChosen && IsArrow(event->key())) {
        setCurrentRow(currentRow() >= 0 ? currentRow() : 0);
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
    if (nothingChosen && JumpsTheHighlight(event->key()) && SelectedRow() < 0 && currentRow() >= 0)
        setCurrentRow(currentRow());
}

}  // namespace qel::ui
