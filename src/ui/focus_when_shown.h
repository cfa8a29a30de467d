// Putting the cursor in a box of a window that may not be on screen yet: a dialog opened at a box
// is built, told where the cursor goes, and only then shown.
#pragma once

class QWidget;

namespace qel::ui {

// The box gets the focus as a Tab would give it (its own focus behaviour decides whether its text
// is selected): at once when the window is shown, else as the window is shown.
void FocusWhenShown(QWidget& window, QWidget& box);

}  // namespace qel::ui
