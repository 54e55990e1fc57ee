#include "widgets/ControlMark.h"

#include "widgets/FocusRing.h"

#include <QPainter>
#include <QPainterPath>

int ControlMark::band(Kind kind)
{
    return kind == Kind::Focus ? FocusRing::width + 1 : 7;
}

QColor ControlMark::colour(Kind kind)
{
    switch (kind) {
    case Kind::Focus:
        return FocusRing::colour();
    case Kind::Right:
        return QColor(0x00, 0xB0, 0x00);
    case Kind::Wrong:
        return QColor(0xE0, 0x00, 0x00);
    case Kind::Highlight:
        break;
    }
    return QColor(0xFF, 0xB0, 0x00);
}

QPainterPath ControlMark::tick(const QPointF &centre, qreal size)
{
    QPainterPath path;
    path.moveTo(centre + QPointF(-size, 0.05 * size));
    path.lineTo(centre + QPointF(-0.3 * size, 0.7 * size));
    path.lineTo(centre + QPointF(size, -0.65 * size));
    return path;
}

ControlMark::ControlMark(Kind kind, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void ControlMark::showFocus(QWidget *control, QPointer<ControlMark> &ring, bool focused)
{
    if (!ring && focused && control->parentWidget())
        ring = new ControlMark(Kind::Focus, control->parentWidget());
    if (ring)
        ring->mark(focused ? control : nullptr);
}

void ControlMark::mark(QWidget *control)
{
    m_control = control;
    if (!control) {
        hide();
        return;
    }
    const QRect onParent(control->mapTo(parentWidget(), QPoint(0, 0)), control->size());
    const int width = band(m_kind);
    setGeometry(onParent.adjusted(-width, -width, width, width));
    raise();
    show();
    update();
}

void ControlMark::setDimmed(bool dimmed)
{
    if (dimmed == m_dimmed)
        return;
    m_dimmed = dimmed;
    update();
}

void ControlMark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Dimmed, pale grey: unlike the amber, and unlike the window's grey.
    const QColor fill = m_dimmed ? QColor(0xC0, 0xC0, 0xC0) : colour(m_kind);
    const int band = ControlMark::band(m_kind);
    const QRect outer = rect();
    const QRect inner = rect().adjusted(band, band, -band, -band);
    // The area between two rectangles, `in` pixels inside the outer and `out` outside the inner.
    const auto ring = [&](int in, int out) {
        QPainterPath path;
        path.addRect(outer.adjusted(in, in, -in, -in));
        path.addRect(inner.adjusted(-out, -out, out, out));
        path.setFillRule(Qt::OddEvenFill);
        return path;
    };
    if (m_kind == Kind::Focus) {
        // The ring's blue, and white next to the control.
        painter.fillPath(ring(0, 0), fill);
        painter.fillPath(ring(band - 1, 0), Qt::white);
        return;
    }
    // The band, edged in black on both sides so that it stands out from any background.
    painter.fillPath(ring(0, 0), Qt::black);
    painter.fillPath(ring(1, 1), fill);
    if (m_kind == Kind::Highlight)
        return;

    // A disc in the middle of the control, white and edged in black, holding the tick or cross.
    const int side = std::min(inner.width(), inner.height());
    const qreal radius = side * 0.3;
    const QPointF centre = QRectF(inner).center();
    painter.setPen(QPen(Qt::black, 3));
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, radius, radius);
    const qreal r = radius * 0.55;
    QPainterPath sign;
    if (m_kind == Kind::Right) {
        sign = tick(centre, r);
    } else {
        sign.moveTo(centre + QPointF(-r * 0.8, -r * 0.8));
        sign.lineTo(centre + QPointF(r * 0.8, r * 0.8));
        sign.moveTo(centre + QPointF(r * 0.8, -r * 0.8));
        sign.lineTo(centre + QPointF(-r * 0.8, r * 0.8));
    }
    painter.setBrush(Qt::NoBrush);
    // Black under the colour, so the sign reads in grey as well as in colour.
    painter.setPen(QPen(Qt::black, radius * 0.42, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(sign);
    painter.setPen(QPen(fill, radius * 0.26, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(sign);
}
