// Checks of a window that a screen-reader user, a player with large text and a player with a dark or
// high-contrast colour scheme rely on. Each check walks a shown top-level widget and returns one line
// per fault ("objectName: what is wrong"), empty when the window passes; a test prints the lines.
// Shared by both programs' window tests.
#pragma once

#include <QColor>
#include <QHash>
#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

namespace qel::accessibility {

// WCAG 2 relative luminance of an opaque colour, 0 for black to 1 for white.
double RelativeLuminance(const QColor& colour);
// WCAG 2 contrast ratio of two colours, from 1 (same luminance) to 21 (black on white).
double ContrastRatio(const QColor& first, const QColor& second);

// Text contrast AA and the contrast of focus and selection marks against what they sit on.
inline constexpr double kTextContrast = 4.5;
inline constexpr double kMarkContrast = 3.0;

// A caption as a screen reader should speak it: without access-key ampersands ("&&" is a literal
// "&") and without a trailing colon.
QString SpokenCaption(const QString& caption);

// The name a sighted player reads for a control: its own caption, or the caption of the label whose
// buddy it is. Empty when neither exists.
QString VisibleName(const QWidget& control);

// Names given by design to controls that no caption names (a list named by the sentence above it),
// by object name.
using ExpectedNames = QHash<QString, QString>;

// Every enabled, visible control that takes focus by Tab is exposed through QAccessible with a role
// and with the name a sighted player reads (or the expected one); the window is exposed as a window
// (or dialog) and its title is its name; a
// default push button is exposed as such; a list exposes as many entries as it holds, and one that
// holds none says it is empty.
QStringList NameFaults(QWidget& window, const ExpectedNames& expected = {});

// Every visible text (labels, buttons, boxes, list entries and selected entries) reaches the text
// contrast against the background it is painted on, and the selection mark reaches the mark
// contrast against the list's base.
QStringList ContrastFaults(QWidget& window);

// The window fits the screen and no label, button or check box is narrower than its text, nor a
// box narrower than the number it shows.
QStringList FitFaults(QWidget& window, QSize screen = QSize(1280, 800));

}  // namespace qel::accessibility
