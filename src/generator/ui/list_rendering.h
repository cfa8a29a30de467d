// A list box showing an engine list: its texts, item values and selection.
#pragma once

#include <QListWidget>

#include "generator/list_model.h"

namespace qel::tolvenar {

// Refills the list without announcing selection changes: the engine already knows.
void FillListWidget(QListWidget* list, const generator::ListModel& model);

}  // namespace qel::tolvenar
