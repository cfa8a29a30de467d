// Sizes given in pixels at the usual text size, grown with the text: with the desktop's text at
// twice the size, a list shows as many entries and a button as much room round its caption.
#pragma once

class QWidget;

namespace qel::ui {

// The pixels at the usual text size (a line spacing of 16 pixels), scaled by the line spacing of
// the widget's font when that is larger; never smaller than given.
int ScaledToFont(int pixels, const QWidget& widget);

}  // namespace qel::ui
