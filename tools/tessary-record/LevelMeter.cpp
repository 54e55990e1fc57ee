#include "LevelMeter.h"

#include <QPainter>

LevelMeter::LevelMeter(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LevelMeter::setLevel(double fraction)
{
    if (fraction == m_level)
        return;
    m_level = fraction;
    update();
}

int LevelMeter::barHeight() const
{
    return int(m_level * height() + 0.5);
}

void LevelMeter::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const int bar = barHeight();
    painter.fillRect(0, height() - bar, width(), bar, QColor(0, 200, 0));
}
