// Where the keyboard is, in a list, drawn one way in both programs: while the list has the
// keyboard, a frame runs round its entries, whether or not an entry is chosen, and the chosen entry
// is drawn in the full highlight; without the keyboard the frame goes and the chosen entry is drawn
// in a paler highlight, so the player can tell which list the arrows and Enter will act on.
// Every shade is worked out from the colour scheme, and again whenever it changes: the frame and
// both highlights stand out from the list's background (3:1), and the text on a highlight reads
// (4.5:1).
#pragma once

#include <QColor>
#include <QPalette>

class QAbstractItemView;

namespace qel::ui {

// The frame's colour in this scheme: the highlight, darkened or lightened until it stands out from
// the list's background.
QColor FocusMarkColour(const QPalette& scheme, QPalette::ColorGroup group = QPalette::Active);

// From now on, for as long as the list lives; a second call changes nothing.
void ShowFocusMark(QAbstractItemView& list);

}  // namespace qel::ui
