#include "editor/ui/quillorn_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace qel::quillorn {

// A page and a quill, drawn rather than shipped so that no image plug-in is needed.
QIcon QuillornIcon() {
    QPixmap picture(64, 64);
    picture.fill(Qt::transparent);
    QPainter paint(&picture);
    paint.setRenderHint(QPainter::Antialiasing);
    paint.setPen(QPen(QColor(107, 79, 42), 3));
    paint.setBrush(QColor(244, 236, 216));
    paint.drawRoundedRect(6, 10, 40, 48, 3, 3);
    paint.setPen(QPen(QColor(107, 79, 42), 2));
    for (int y : {22, 30, 38})
        paint.drawLine(13, y, y == 38 ? 30 : 38, y);
    QPainterPath quill;
    quill.moveTo(58, 4);
    quill.cubicTo(44, 10, 36, 24, 32, 44);
    quill.lineTo(36, 44);
    quill.cubicTo(42, 28, 50, 16, 58, 4);
    paint.setPen(QPen(QColor(29, 58, 90), 1.5));
    paint.setBrush(QColor(58, 110, 165));
    paint.drawPath(quill);
    return QIcon(picture);
}

}  // namespace qel::quillorn
