#include "match/ScoreMarks.h"

#include "widgets/ControlMark.h"

#include <QPainter>

namespace {
constexpr int side = 28;
constexpr int gap = 6;
constexpr int perRow = 5;
} // namespace

QRect ScoreMarks::markAt(int index)
{
    return {(index % perRow) * (side + gap), (index / perRow) * (side + gap), side, side};
}

QImage ScoreMarks::picture(const std::vector<bool> &answers, qreal devicePixelRatio)
{
    const int rows = std::max<int>(1, (int(answers.size()) + perRow - 1) / perRow);
    const QSize size(perRow * side + (perRow - 1) * gap, rows * side + (rows - 1) * gap);
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const QRectF mark = QRectF(markAt(int(i))).adjusted(1.5, 1.5, -1.5, -1.5);
        if (!answers[i]) {
            painter.setPen(QPen(Qt::black, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(mark);
            continue;
        }
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(ControlMark::colour(ControlMark::Kind::Right));
        painter.drawEllipse(mark);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(ControlMark::tick(mark.center(), mark.width() * 0.28));
    }
    return image;
}
