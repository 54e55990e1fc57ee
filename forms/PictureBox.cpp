#include "forms/PictureBox.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>

PictureBox::PictureBox(QWidget *parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFocusPolicy(Qt::StrongFocus);
    // Inside its border a picture box shows the desktop's button face, not the window's grey.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

void PictureBox::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    const QRect inside = contentsRect();
    painter.setClipRect(inside);
    // A twin for a denser screen (ratio 2) keeps the picture's logical size: drawn as it is at
    // ratio 2, smoothly scaled at ratios in between. A picture of ratio 1 is never smoothed.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, m_picture.devicePixelRatio() > 1.0);
    painter.drawPixmap(inside.topLeft(), m_picture);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        m_hadPress = true;
        m_lastPress = event->timestamp();
    }
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is no click, but only when this box had the first
    // press. A first press dropped while a sound played leaves this one an ordinary press.
    const quint64 interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const bool hadFirstPress = m_hadPress && event->timestamp() >= m_lastPress
        && event->timestamp() - m_lastPress <= interval;
    if (!hadFirstPress)
        mousePressEvent(event);
}
