/*
 * Converts twips to pixels and back at a given DPI, usually a widget's vertical logical DPI.
 */
#include "generator/ui/twips.h"

#include <QWidget>
#include <cmath>

namespace qel::tolvenar {

double LogicalDpi(const QWidget* widget) {
    double dpi = widget->logicalDpiY();
    // A zero or negative reading falls back to 96 dpi.
    return dpi > 0 ? dpi : 96.0;
}

double PixelsToTwips(double pixels, double dpi) {
    return pixels * kTwipsPerInch / dpi;
}

int TwipsToPixels(double twips, double dpi) {
    // Rounds to the nearest pixel: at 96 dpi, 15 twips gives exactly 1 pixel.
    return static_cast<int>(std::lround(twips * dpi / kTwipsPerInch));
}

}  // namespace qel::tolvenar
