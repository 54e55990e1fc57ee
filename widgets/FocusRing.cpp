#include "widgets/FocusRing.h"

#include <QPainter>
#include <QRect>

namespace FocusRing {

QColor colour()
{
    return QColor(0x00, 0x30, 0xC0);
}

void paint(QPainter &painter, const QRect &area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < width; ++i) {
        painter.setPen(colour());
        painter.drawRect(area.adjusted(i, i, -1 - i, -1 - i));
    }
    painter.setPen(Qt::white);
    painter.drawRect(area.adjusted(width, width, -1 - width, -1 - width));
    painter.restore();
}

} // namespace FocusRing
