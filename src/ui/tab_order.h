// Tab order for both programs' windows.
#pragma once

#include <QWidget>
#include <initializer_list>

namespace qel::ui {

// Makes Tab walk the controls in the order given, which is the order the window lays them out.
void ChainTabOrder(std::initializer_list<QWidget*> controls);

}  // namespace qel::ui
