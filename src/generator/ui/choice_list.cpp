#include "generator/ui/choice_list.h"

namespace qel::tolvenar {

ChoiceList::ChoiceList(const QString& objectName, QWidget* parent) : QListWidget(parent) {
    setObjectName(objectName);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemSelectionChanged, this, &ChoiceList::SelectionChanged);
}

int ChoiceList::SelectedRow() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

// A single-choice list offers Ctrl+click and Ctrl+Space to clear its selection; here they select
// the entry like a plain click, which leaves a selected entry selected.
QItemSelectionModel::SelectionFlags ChoiceList::selectionCommand(const QModelIndex& index, const QEvent* event) const {
    QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return index.isValid() ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                               : QItemSelectionModel::NoUpdate;
    if ((command & QItemSelectionModel::Clear) && !index.isValid())
        return QItemSelectionModel::NoUpdate;
    return command;
}

void ChoiceList::SelectionChanged() {
    const int row = SelectedRow();
    if (row >= 0)
        emit Chosen(row);
}

}  // namespace qel::tolvenar
