// The Help menu and "What's New" raise the F1 key in their window and let it be handled, so they
// open the help exactly as pressing F1 there would.
#pragma once

class QWidget;

namespace qel::tolvenar {

void PressHelpKey(QWidget* window);

}  // namespace qel::tolvenar
