// Colour values as the generator stores them, turned into the colours the screen shows. References to
// the desktop's standard colours are resolved at the moment something is drawn, so a theme change is
// followed.
#pragma once

#include <QColor>
#include <QPalette>

#include "generator/display_settings.h"

namespace qel::tolvenar {

// A direct colour 0x00BBGGRR as it is; standard colour 15 (button face) and 18 (button text) from the
// palette, with a few other standard colours mapped to their nearest palette role.
QColor ResolveColour(generator::ColourValue value, const QPalette& palette);

}  // namespace qel::tolvenar
