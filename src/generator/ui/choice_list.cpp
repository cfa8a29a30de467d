/*
 * Names the list, has it say when it is empty, and re-emits each selection change that leaves a
 * row selected as Chosen with that row.
 */
#include "generator/ui/choice_list.h"

#include "ui/empty_list.h"

namespace qel::tolvenar {

ChoiceList::ChoiceList(const QString& objectName, QWidget* parent) : ui::SingleChoiceList(parent) {
    setObjectName(objectName);
    connect(this, &QListWidget::itemSelectionChanged, this, &ChoiceList::SelectionChanged);
    ui::SayWhenEmpty(*this);
}

void ChoiceList::SelectionChanged() {
    const int row = SelectedRow();
    if (row >= 0)
        emit Chosen(row);
}

}  // namespace qel::tolvenar
