#include "ui/readable_colours.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace qel::ui {

namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

constexpr double kReadable = kReadableContrast;

// The colour moved towards the target in steps of the given percent until it reaches the contrast
// with the other colour; the target itself when no step does.
QColor MovedUntil(const QColor& colour, const QColor& target, const QColor& other, double needed, int step) {
    for (int percent = 0; percent <= 100; percent += step) {
        const double mix = percent / 100.0;
        const QColor moved = QColor::fromRgbF(static_cast<float>(colour.redF() * (1 - mix) + target.redF() * mix),
                                              static_cast<float>(colour.greenF() * (1 - mix) + target.greenF() * mix),
                                              static_cast<float>(colour.blueF() * (1 - mix) + target.blueF() * mix));
        const QColor shown(moved.rgb());  // eight bits a channel, as the screen shows it
        if (ContrastRatio(shown, other) >= needed)
            return shown;
    }
    return target;
}

void ApplyReadableHighlight(QAbstractItemView& list) {
    const QPalette scheme = QApplication::palette(&list);
    QPalette palette = list.palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Highlight,
                         ReadableHighlight(scheme.color(group, QPalette::Highlight),
                                           scheme.color(group, QPalette::HighlightedText)));
    list.setPalette(palette);
}

// Works the list's highlight out again when the application's scheme changes.
class FollowScheme : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ApplicationPaletteChange)
            ApplyReadableHighlight(*static_cast<QAbstractItemView*>(watched));
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
    const double a = Luminance(first);
    const double b = Luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableShade(const QColor& colour, const QColor& background, double needed) {
    const QColor target = Luminance(background) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
    return MovedUntil(colour, target, background, needed, 1);
}

// Towards black or white, whichever is further from the highlighted text.
QColor ReadableHighlight(const QColor& highlight, const QColor& text) {
    const QColor target = Luminance(text) > 0.5 ? QColor(Qt::black) : QColor(Qt::white);
    return MovedUntil(highlight, target, text, kReadable, 5);
}

QColor WarningRed(const QColor& background) {
    const bool darkBackground = Luminance(background) < 0.18;
    // Step from pure red towards black (light backgrounds) or towards pale pink (dark ones).
    for (int step = 0; step <= 255; step += 5) {
        const QColor red = darkBackground ? QColor(255, step, step) : QColor(255 - step, 0, 0);
        if (ContrastRatio(red, background) >= kReadable)
            return red;
    }
    return darkBackground ? QColor(Qt::white) : QColor(Qt::black);
}

void ColourLabelText(QLabel& label, bool warning) {
    const QWidget* parent = label.parentWidget() != nullptr ? label.parentWidget() : &label;
    const QPalette& scheme = parent->palette();
    QPalette palette = label.palette();
    const QColor text = scheme.color(QPalette::WindowText);
    palette.setColor(QPalette::WindowText, warning ? WarningRed(scheme.color(parent->backgroundRole())) : text);
    label.setPalette(palette);
}

void KeepSelectionReadable(QAbstractItemView& list) {
    ApplyReadableHighlight(list);
    list.installEventFilter(new FollowScheme(&list));
}

}  // namespace qel::ui
