/*
 * Paints the palette as a column of rounded swatches laid out in twips and drawn in pixels at
 * SwatchDpi. Mouse presses and keys become picks on the ColoursState, which holds the colour being
 * set, its chosen swatch and the marker's position. The widget itself keeps only highlighted_, the
 * swatch under the keyboard frame. Each change ends in update, and paintEvent redraws from the
 * state.
 */
#include "generator/ui/swatch_column.h"

#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "generator/colour_names.h"
#include "generator/colours_state.h"
#include "generator/ui/platform_colours.h"
#include "generator/ui/swatch_accessible.h"
#include "generator/ui/twips.h"
#include "ui/announcements.h"
#include "ui/qt_text.h"
#include "ui/readable_colours.h"

namespace qel::tolvenar {
namespace {

constexpr int kMarkerColour = 0x00FFFF00;  // cyan
// The column's height in twips: the top offset plus one pitch per swatch.
constexpr int kPaletteBottomTwips = generator::kSwatchTop + generator::kSwatchPitch * generator::kSwatchCount;

}  // namespace

double SwatchDpi(const QWidget* dialog) {
    // What the dialog's title bar, margins and frame take besides the column.
    constexpr int kAllowance = 100;
    const QScreen* screen =
        dialog != nullptr && dialog->screen() != nullptr ? dialog->screen() : QGuiApplication::primaryScreen();
    const double dpi = LogicalDpi(dialog);
    // Without a screen there is no height to fit, so the logical resolution stands.
    if (screen == nullptr)
        return dpi;
    // fitting is the resolution at which the column fills the available height less kAllowance.
    // With 1000 pixels available, 1440 twips per inch and a column of 9000 twips: 900 × 1440 /
    // 9000 = 144. A 192 dpi screen is then cut to 144, a 96 dpi screen stays at 96, and nothing
    // goes below 48.
    const double fitting = (screen->availableGeometry().height() - kAllowance) * kTwipsPerInch / kPaletteBottomTwips;
    return std::max(48.0, std::min(dpi, fitting));
}

SwatchColumn::SwatchColumn(generator::ColoursState& choice, QWidget* dialog) : QWidget(dialog), choice_(choice) {
    ExposeSwatchColumns();
    setObjectName("shpSwatches");
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Colour swatches"));
    const double dpi = SwatchDpi(dialog);
    // The width is the swatch plus kSwatchLeft on both sides, and the widget sits at the dialog's
    // corner.
    setGeometry(0, 0, TwipsToPixels(generator::kSwatchLeft * 2 + generator::kSwatchWidth, dpi),
                TwipsToPixels(kPaletteBottomTwips, dpi));
    FollowTarget();
}

void SwatchColumn::FollowTarget() {
    highlighted_ = choice_.SwatchIndex(choice_.Target());
    Announce();
    update();
}

QString SwatchColumn::SwatchName(int swatch) const {
    // ResolveColour gives the colour the current QPalette shows, so a scheme's colour is spoken as
    // it appears.
    const QColor shown = ResolveColour(generator::Palette().at(static_cast<std::size_t>(swatch)), palette());
    const QString colour = ui::ToQt(generator::SpokenColour({shown.red(), shown.green(), shown.blue()}));
    // Only the button-face and button-text entries get a role in front, as in "Button face, "
    // followed by the spoken colour.
    switch (generator::Palette().at(static_cast<std::size_t>(swatch))) {
        case generator::kButtonFaceColour:
            return tr("Button face, %1").arg(colour);
        case generator::kButtonTextColour:
            return tr("Button text, %1").arg(colour);
        default:
            return colour;
    }
}

QString SwatchColumn::SwatchRoles(int swatch) const {
    return ui::ToQt(generator::SwatchRoles(choice_, swatch));
}

int SwatchColumn::Chosen() const {
    return choice_.SwatchIndex(choice_.Target());
}

QRect SwatchColumn::SwatchRect(int swatch) const {
    return RectAt(generator::kSwatchTop + generator::kSwatchPitch * swatch);
}

void SwatchColumn::Announce() {
    // "Background: navy #000080", read after the column's name.
    ui::AnnounceDescription(*this, ui::ToQt(generator::TargetName(choice_.Target())) + ": " + SwatchName(Chosen()));
    if (hasFocus())
        AnnounceFramedSwatch(*this, highlighted_);
}

QRect SwatchColumn::RectAt(int topTwips) const {
    // The resolution is recomputed on each call, so the rectangles follow whatever SwatchDpi gives
    // now.
    const double dpi = SwatchDpi(this);
    return QRect(TwipsToPixels(generator::kSwatchLeft, dpi), TwipsToPixels(topTwips, dpi),
                 TwipsToPixels(generator::kSwatchWidth, dpi), TwipsToPixels(generator::kSwatchHeight, dpi));
}

void SwatchColumn::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < generator::kSwatchCount; ++i) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
        painter.setBrush(ResolveColour(generator::Palette()[i], palette()));
        painter.drawRoundedRect(SwatchRect(i), 6, 6);
    }
    // Cyan all but vanishes on a light window (1.09:1): shaded until it stands out as a mark.
    painter.setPen(QPen(ui::ReadableShade(ResolveColour(kMarkerColour, palette()), palette().color(QPalette::Window),
                                          ui::kMarkContrast),
                        3));
    painter.setBrush(Qt::NoBrush);
    // The marker is placed by the state's MarkerTop in twips, not by a swatch index, so it is
    // drawn through RectAt.
    painter.drawRoundedRect(RectAt(choice_.MarkerTop()), 6, 6);
    if (hasFocus()) {
        // The keyboard frame sits just outside the swatch, clear of the marker.
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        const QRect swatch = SwatchRect(highlighted_);
        // Four pixels out on each side, outside the 3-pixel marker on the same swatch.
        painter.drawRect(swatch.adjusted(-4, -4, 4, 4));
    }
}

void SwatchColumn::mousePressEvent(QMouseEvent* event) {
    const double dpi = SwatchDpi(this);
    // The event position is in the widget's pixels; adding pos() turns it into dialog pixels,
    // which the state's twips are measured from.
    const QPointF at = event->position() + QPointF(pos());
    choice_.Press(PixelsToTwips(at.x(), dpi), PixelsToTwips(at.y(), dpi));
    // FollowTarget reads the target from the state again after Press; Picked then tells the
    // dialog.
    FollowTarget();
    emit Picked();
    event->accept();
}

void SwatchColumn::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
            // Up and Down stop at the ends rather than wrapping: from 0, Up stays at 0.
            highlighted_ = std::max(0, highlighted_ - 1);
            break;
        case Qt::Key_Down:
            highlighted_ = std::min(generator::kSwatchCount - 1, highlighted_ + 1);
            break;
        case Qt::Key_Home:
            highlighted_ = 0;
            break;
        case Qt::Key_End:
            highlighted_ = generator::kSwatchCount - 1;
            break;
        case Qt::Key_Space:
            // Space picks the framed swatch without moving the frame; the marker follows through
            // the state on the next paint.
            choice_.PickSwatch(highlighted_);
            emit Picked();
            break;
        default:
            // Other keys, Enter among them, go to QWidget so the dialog's default button still
            // gets them, and the announcement and repaint are skipped.
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
    Announce();
    update();
}

void SwatchColumn::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The frame is drawn only while the column has focus, so both focus changes repaint.
    AnnounceFramedSwatch(*this, highlighted_);
    update();
}

void SwatchColumn::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

}  // namespace qel::tolvenar
