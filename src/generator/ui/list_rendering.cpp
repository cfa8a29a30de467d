/*
 * Copies an engine list model into a Qt list widget, with each item's value under Qt::UserRole.
 */
#include "generator/ui/list_rendering.h"

#include "ui/qt_text.h"

namespace qel::tolvenar {

void FillListWidget(QListWidget* list, const generator::ListModel& model) {
    QSignalBlocker quiet(list);
    list->clear();
    for (const generator::ListEntry& entry : model.Entries()) {
        auto* item = new QListWidgetItem(ui::ToQt(entry.Text), list);
        item->setData(Qt::UserRole, entry.ItemValue);
    }
    // A negative selection means none, and the cleared list is left with no current row.
    if (model.Selected() >= 0)
        list->setCurrentRow(model.Selected());
}

}  // namespace qel::tolvenar
