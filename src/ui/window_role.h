// A top-level window built on a plain QWidget is exposed to assistive technology as a pane inside
// nothing ("filler" to AT-SPI), so a screen reader does not announce it as a window. Registering
// its class exposes it as the window it is.
#pragma once

namespace qel::ui {

// Every widget of the class (its meta-object class name) is exposed with the window role. Called
// before the first widget of the class is shown; calling it again for the same class is harmless.
void ExposeAsWindow(const char* className);

}  // namespace qel::ui
