#include "generator/ui/swatch_column.h"

#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "generator/colours_state.h"
#include "generator/ui/platform_colours.h"
#include "generator/ui/twips.h"
#include "ui/readable_colours.h"

namespace qel::tolvenar {
namespace {

constexpr int kMarkerColour = 0x00FFFF00;  // cyan
constexpr int kPaletteBottomTwips = generator::kSwatchTop + generator::kSwatchPitch * generator::kSwatchCount;

// A painted widget is exposed as a plain client area; the column is a list to choose from.
QAccessibleInterface* ExposeAsList(const QString& className, QObject* object) {
    if (className == QLatin1String(SwatchColumn::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::List);
    return nullptr;
}

}  // namespace

double SwatchDpi(const QWidget* dialog) {
    // What the dialog's title bar, margins and frame take besides the column.
    constexpr int kAllowance = 100;
    const QScreen* screen =
        dialog != nullptr && dialog->screen() != nullptr ? dialog->screen() : QGuiApplication::primaryScreen();
    const double dpi = LogicalDpi(dialog);
    if (screen == nullptr)
        return dpi;
    const double fitting = (screen->availableGeometry().height() - kAllowance) * kTwipsPerInch / kPaletteBottomTwips;
    return std::max(48.0, std::min(dpi, fitting));
}

SwatchColumn::SwatchColumn(generator::ColoursState& choice, QWidget* dialog) : QWidget(dialog), choice_(choice) {
    static const bool exposed = (QAccessible::installFactory(ExposeAsList), true);
    Q_UNUSED(exposed);
    setObjectName("shpSwatches");
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Colour swatches"));
    const double dpi = SwatchDpi(dialog);
    setGeometry(0, 0, TwipsToPixels(generator::kSwatchLeft * 2 + generator::kSwatchWidth, dpi),
                TwipsToPixels(kPaletteBottomTwips, dpi));
    FollowTarget();
}

void SwatchColumn::FollowTarget() {
    highlighted_ = choice_.SwatchIndex(choice_.Target());
    update();
}

QRect SwatchColumn::SwatchRect(int topTwips) const {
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
        painter.drawRoundedRect(SwatchRect(generator::kSwatchTop + generator::kSwatchPitch * i), 6, 6);
    }
    // Cyan all but vanishes on a light window (1.09:1): shaded until it stands out as a mark.
    painter.setPen(QPen(ui::ReadableShade(ResolveColour(kMarkerColour, palette()), palette().color(QPalette::Window),
                                          ui::kMarkContrast),
                        3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(SwatchRect(choice_.MarkerTop()), 6, 6);
    if (hasFocus()) {
        // The keyboard frame sits just outside the swatch, clear of the marker.
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        const QRect swatch = SwatchRect(generator::kSwatchTop + generator::kSwatchPitch * highlighted_);
        painter.drawRect(swatch.adjusted(-4, -4, 4, 4));
    }
}

void SwatchColumn::mousePressEvent(QMouseEvent* event) {
    const double dpi = SwatchDpi(this);
    const QPointF at = event->position() + QPointF(pos());
    choice_.Press(PixelsToTwips(at.x(), dpi), PixelsToTwips(at.y(), dpi));
    FollowTarget();
    emit Picked();
    event->accept();
}

void SwatchColumn::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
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
            choice_.PickSwatch(highlighted_);
            emit Picked();
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
    update();
}

void SwatchColumn::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void SwatchColumn::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

}  // namespace qel::tolvenar
