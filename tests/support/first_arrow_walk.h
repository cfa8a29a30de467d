// The first arrow in a list with nothing chosen chooses the entry the keyboard cursor is on (the
// first when it is on none) instead of moving past it: checked on every list of a shown window
// that Tab reaches while it holds entries and none is chosen. Both programs' window walks use it.
#pragma once

#include <QListWidget>
#include <QStringList>
#include <QTest>
#include <algorithm>

namespace qel::accessibility {

// Gives each such list the keyboard as Tab would and presses Down once; one line per list whose
// choice was not the highlighted entry. Counts the lists tried.
inline QStringList FirstArrowFaults(QWidget& window, int& tried) {
    QStringList faults;
    for (QListWidget* list : window.findChildren<QListWidget*>()) {
        if (list->window() != &window || !list->isVisible() || !list->isEnabled() ||
            (list->focusPolicy() & Qt::TabFocus) == 0 || list->count() == 0 || !list->selectedItems().isEmpty())
            continue;
        list->setFocus(Qt::TabFocusReason);
        const int highlighted = std::max(list->currentRow(), 0);
        const QString entry = list->item(highlighted)->text();
        QTest::keyClick(list, Qt::Key_Down);
        ++tried;
        const QList<QListWidgetItem*> chosen = list->selectedItems();
        if (chosen.size() != 1 || chosen.first()->text() != entry)
            faults << list->objectName() + QString(": Down chose \"%1\", not the highlighted \"%2\"")
                                               .arg(chosen.isEmpty() ? QString() : chosen.first()->text(), entry);
    }
    return faults;
}

}  // namespace qel::accessibility
