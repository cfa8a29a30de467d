// Twips (1/1440 inch) and screen pixels, converted with the logical resolution of the screen the
// widget is on.
#pragma once

class QWidget;

namespace qel::tolvenar {

inline constexpr double kTwipsPerInch = 1440.0;

double LogicalDpi(const QWidget* widget);
double PixelsToTwips(double pixels, double dpi);
int TwipsToPixels(double twips, double dpi);

}  // namespace qel::tolvenar
