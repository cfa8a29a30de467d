// The frame every Tolvenar dialog shares: a fixed border, a caption, and no control box, minimise
// or maximise buttons; plus the help context F1 opens.
#pragma once

#include <QDialog>
#include <initializer_list>

namespace qel::tolvenar {

void MakeFixedDialog(QDialog* dialog, const char* objectName, const QString& caption, int helpContext);

// Tab visits the controls in this order, the order in which the eye reads the window.
void ChainTabOrder(std::initializer_list<QWidget*> controls);

// Called once the layout is complete: the dialog keeps the size its contents need.
void FixSize(QDialog* dialog);

}  // namespace qel::tolvenar
