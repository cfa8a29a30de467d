#include "ui/box_width.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace qel::ui {
namespace {

// What a line edit keeps free on each side of its text inside its frame, besides its text margins.
constexpr int kLineEditSideMargin = 2;

}  // namespace

void FitWidthTo(QLineEdit& box, const QString& widest) {
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QMargins margins = box.textMargins();
    const int cursor = 1;
    const int text = box.fontMetrics().horizontalAdvance(widest) + cursor + 2 * kLineEditSideMargin + margins.left() +
                     margins.right();
    const QSize contents(text, box.fontMetrics().height());
    box.setFixedWidth(box.style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, &box).width());
}

}  // namespace qel::ui
