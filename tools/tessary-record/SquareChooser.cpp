#include "SquareChooser.h"

#include "PictureCrop.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr double handleSize = 14;

} // namespace

SquareChooser::SquareChooser(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(200, 200);
    setCursor(Qt::OpenHandCursor);
}

void SquareChooser::setImage(const QImage &image)
{
    m_image = image;
    m_square = PictureCrop::centredSquare(image.size());
    scaleShown();
    update();
    emit squareChanged();
}

void SquareChooser::setSquare(const QRect &square)
{
    const QRect fitted = PictureCrop::fitted(square, m_image.size());
    if (fitted == m_square)
        return;
    m_square = fitted;
    update();
    emit squareChanged();
}

QRectF SquareChooser::shownArea() const
{
    if (m_image.isNull())
        return {};
    const QSizeF size = QSizeF(m_image.size()).scaled(QSizeF(rect().size()), Qt::KeepAspectRatio);
    return {(width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height()};
}

double SquareChooser::photoPerWidget() const
{
    const QRectF area = shownArea();
    return area.isEmpty() ? 1 : m_image.width() / area.width();
}

QPointF SquareChooser::toPhoto(QPointF widgetPoint) const
{
    return (widgetPoint - shownArea().topLeft()) * photoPerWidget();
}

QRectF SquareChooser::toWidget(const QRect &photoRect) const
{
    const double f = 1 / photoPerWidget();
    const QPointF origin = shownArea().topLeft();
    return {origin.x() + photoRect.x() * f, origin.y() + photoRect.y() * f, photoRect.width() * f,
            photoRect.height() * f};
}

QRectF SquareChooser::handle() const
{
    const QRectF square = toWidget(m_square);
    return {square.right() - handleSize / 2, square.bottom() - handleSize / 2, handleSize, handleSize};
}

void SquareChooser::scaleShown()
{
    const QRectF area = shownArea();
    m_shown = m_image.isNull() || area.isEmpty()
        ? QPixmap()
        : QPixmap::fromImage(m_image.scaled((area.size() * devicePixelRatioF()).toSize(), Qt::IgnoreAspectRatio,
                                            Qt::SmoothTransformation));
    m_shown.setDevicePixelRatio(devicePixelRatioF());
}

void SquareChooser::resizeEvent(QResizeEvent *)
{
    scaleShown();
}

void SquareChooser::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(64, 64, 64));
    if (m_image.isNull()) {
        painter.setPen(Qt::white);
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, tr("Choose a picture"));
        return;
    }
    const QRectF area = shownArea();
    painter.drawPixmap(area.topLeft(), m_shown);
    const QRectF square = toWidget(m_square);
    QPainterPath outside;
    outside.addRect(area);
    outside.addRect(square);
    painter.fillPath(outside, QColor(0, 0, 0, 150));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawRect(square.adjusted(1, 1, -1, -1));
    painter.fillRect(handle(), Qt::white);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(handle());
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 2, Qt::DotLine));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void SquareChooser::mousePressEvent(QMouseEvent *event)
{
    if (m_image.isNull() || event->button() != Qt::LeftButton)
        return;
    const QPointF at = event->position();
    m_grab = at;
    m_grabbed = m_square;
    if (handle().adjusted(-4, -4, 4, 4).contains(at)) {
        m_drag = Drag::Size;
    } else {
        m_drag = Drag::Move;
        if (!toWidget(m_square).contains(at)) {
            // A click beside the square brings its middle there.
            const QPointF centre = toPhoto(at);
            setSquare(QRect(int(centre.x() - m_square.width() / 2.0), int(centre.y() - m_square.height() / 2.0),
                            m_square.width(), m_square.height()));
            m_grabbed = m_square;
        }
        setCursor(Qt::ClosedHandCursor);
    }
}

void SquareChooser::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF moved = (event->position() - m_grab) * photoPerWidget();
    if (m_drag == Drag::Move) {
        setSquare(m_grabbed.translated(int(std::lround(moved.x())), int(std::lround(moved.y()))));
    } else if (m_drag == Drag::Size) {
        const int side = m_grabbed.width() + int(std::lround(std::max(moved.x(), moved.y())));
        const int room = std::min(m_image.width() - m_grabbed.left(), m_image.height() - m_grabbed.top());
        setSquare(QRect(m_grabbed.topLeft(), QSize(std::clamp(side, 1, room), std::clamp(side, 1, room))));
    }
}

void SquareChooser::mouseReleaseEvent(QMouseEvent *)
{
    m_drag = Drag::None;
    setCursor(Qt::OpenHandCursor);
}

void SquareChooser::resizeBy(double factor)
{
    const int side = std::max(8, int(std::lround(m_square.width() * factor)));
    const QPoint centre = m_square.center();
    setSquare(QRect(centre.x() - side / 2, centre.y() - side / 2, side, side));
}

void SquareChooser::wheelEvent(QWheelEvent *event)
{
    if (!m_image.isNull())
        resizeBy(event->angleDelta().y() > 0 ? 1 / 1.1 : 1.1);
}

void SquareChooser::keyPressEvent(QKeyEvent *event)
{
    const int step = std::max(1, m_square.width() / 20);
    switch (event->key()) {
    case Qt::Key_Left:
        setSquare(m_square.translated(-step, 0));
        break;
    case Qt::Key_Right:
        setSquare(m_square.translated(step, 0));
        break;
    case Qt::Key_Up:
        setSquare(m_square.translated(0, -step));
        break;
    case Qt::Key_Down:
        setSquare(m_square.translated(0, step));
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        resizeBy(1.1);
        break;
    case Qt::Key_Minus:
        resizeBy(1 / 1.1);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}
