// Which list has the keyboard, shown: the chosen entry of a list is drawn in the full highlight
// only while the list has the keyboard, and in a paler one otherwise, so the player can tell
// which list the arrows and Enter will act on. Both shades are worked out from the scheme so that the
// text on them reads (4.5:1) and the paler one still stands out from the list's background (3:1).
#pragma once

class QAbstractItemView;

namespace qel::tolvenar {

// From now on, for as long as the list lives.
void ShadeSelectionByFocus(QAbstractItemView* list);

}  // namespace qel::tolvenar
