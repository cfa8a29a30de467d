// Colours worked out from the colour scheme so that text stays readable in any of them: the red a
// window writes a refusal in (pure red is too faint on white, 4:1, and on dark grey alike), and the
// selection of a list (many schemes put white on a mid blue, under 4:1).
#pragma once

#include <QColor>

class QAbstractItemView;
class QLabel;

namespace qel::ui {

// Text reaches this contrast with its background; focus and selection marks reach the mark contrast
// with what they sit on.
inline constexpr double kReadableContrast = 4.5;
inline constexpr double kMarkContrast = 3.0;

// The WCAG 2 contrast ratio of two opaque colours, from 1 to 21.
double ContrastRatio(const QColor& first, const QColor& second);

// The colour moved towards black (on a light background) or white (on a dark one) in small steps
// until it reaches the contrast with the background; as it is when it already does.
QColor ReadableShade(const QColor& colour, const QColor& background, double needed = kReadableContrast);

// The highlight moved away from its highlighted text until the text on it is readable.
QColor ReadableHighlight(const QColor& highlight, const QColor& text);

// A red that reaches a contrast of 4.5:1 against the background: darker on light backgrounds,
// lighter on dark ones.
QColor WarningRed(const QColor& background);

// Writes the label's text in the given colour, or in the scheme's own text colour when plain, and
// keeps its background: the label follows the scheme when called again after a palette change.
void ColourLabelText(QLabel& label, bool warning);

// Keeps the selected entries of the list readable: where the scheme's highlight does not reach 4.5:1
// with its highlighted text, the list uses the highlight darkened (or lightened) until it does, and
// it works the colour out again whenever the application's scheme changes.
void KeepSelectionReadable(QAbstractItemView& list);

}  // namespace qel::ui
