/*
 * Sets each control's Tab successor to the next control in the list, pairwise from first to last.
 */
#include "ui/tab_order.h"

namespace qel::ui {

void ChainTabOrder(std::initializer_list<QWidget*> controls) {
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous != nullptr)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

}  // namespace qel::ui
