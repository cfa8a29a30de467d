/*
 * Grows a pixel size with the widget's text, never shrinking it.
 */
#include "ui/font_scale.h"

#include <QFontMetrics>
#include <QWidget>

namespace qel::ui {
namespace {

constexpr int kUsualLineSpacing = 16;

}  // namespace

int ScaledToFont(int pixels, const QWidget& widget) {
    const int spacing = widget.fontMetrics().lineSpacing();
    // A spacing of 24 turns 100 pixels into 100 * 24 / 16 = 150.
    return spacing > kUsualLineSpacing ? pixels * spacing / kUsualLineSpacing : pixels;
}

}  // namespace qel::ui
