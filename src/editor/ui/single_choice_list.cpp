#include "editor/ui/single_choice_list.h"

#include "editor/ui/widget_kit.h"

namespace qel::editor::ui {

SingleChoiceList::SingleChoiceList(QWidget* parent, const char* name) : QListWidget(parent) {
    setObjectName(name);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

int SingleChoiceList::SelectedRow() const {
    QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void SingleChoiceList::ShowNames(const std::vector<std::string>& names) {
    clear();
    for (const std::string& name : names)
        addItem(ToQt(name));
    setCurrentRow(-1);
}

void SingleChoiceList::ShowNamesKeepingSelection(const std::vector<std::string>& names) {
    int selected = SelectedRow();
    ShowNames(names);
    if (selected >= 0 && selected < count())
        setCurrentRow(selected);
}

// Qt answers Ctrl with a deselection of the selected entry; here that changes nothing.
QItemSelectionModel::SelectionFlags SingleChoiceList::selectionCommand(const QModelIndex& index,
                                                                       const QEvent* event) const {
    QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (command.testAnyFlags(QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::NoUpdate;
    return command;
}

}  // namespace qel::editor::ui
