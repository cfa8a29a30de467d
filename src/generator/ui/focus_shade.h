// Which list has the keyboard, shown: the chosen entry of a list is drawn in the full highlight
// only while the list has the keyboard, and in a paler one otherwise, so the player can tell
// which list the arrows and Enter will act on.
#pragma once

class QAbstractItemView;

namespace qel::tolvenar {

// From now on, for as long as the list lives.
void ShadeSelectionByFocus(QAbstractItemView* list);

}  // namespace qel::tolvenar
