// The frame every Tolvenar dialog shares: a fixed border, a caption, and no control box, minimise
// or maximise buttons; plus the help context F1 opens.
#pragma once

#include <QDialog>
#include <initializer_list>

#include "ui/tab_order.h"

namespace qel::tolvenar {

void MakeFixedDialog(QDialog* dialog, const char* objectName, const QString& caption, int helpContext);

using ui::ChainTabOrder;

// Called once the layout is complete: the dialog keeps the size its contents need.
void FixSize(QDialog* dialog);

}  // namespace qel::tolvenar
