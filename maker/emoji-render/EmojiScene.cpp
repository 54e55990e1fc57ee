#include "EmojiScene.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QRawFont>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The smallest rectangle holding every pixel that is not fully transparent.
QRect visibleRect(const QImage &image)
{
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Joiners and variation selectors have no picture of their own.
bool isFormatCharacter(char32_t c)
{
    return c == 0x200D || c == 0xFE0F || c == 0xFE0E || (c >= 0x1F3FB && c <= 0x1F3FF);
}

// The silhouette of `picture` grown by `radius` pixels and filled with `colour`, edges smoothed:
// each pixel takes the strongest coverage of the picture within a disc around it, the disc's
// rim counted by how far it reaches into the pixel. A pixel a thirty-second covered or more counts
// as whole, so glass, half-clear edges and the fading ends of a drawing (a shower's spray) still
// get the whole line.
QImage outlineOf(const QImage &picture, const QColor &colour, double radius)
{
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    const int reach = int(std::ceil(radius));
    const int w = source.width() + 2 * reach, h = source.height() + 2 * reach;
    std::vector<double> coverage(std::size_t(w) * h, 0.0);
    for (int y = 0; y < source.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x)
            coverage[std::size_t(y + reach) * w + x + reach] = std::min(1.0, 32.0 * qAlpha(line[x]) / 255.0);
    }
    struct Offset
    {
        int dx, dy;
        double weight;
    };
    std::vector<Offset> disc;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const double weight = std::clamp(radius + 0.5 - std::hypot(dx, dy), 0.0, 1.0);
            if (weight > 0)
                disc.push_back({dx, dy, weight});
        }
    QImage out(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            double strongest = 0;
            for (const Offset &o : disc) {
                const int sx = x + o.dx, sy = y + o.dy;
                if (sx >= 0 && sy >= 0 && sx < w && sy < h)
                    strongest = std::max(strongest, o.weight * coverage[std::size_t(sy) * w + sx]);
            }
            line[x] = qRgba(colour.red(), colour.green(), colour.blue(), int(std::lround(strongest * 255)));
        }
    }
    return out;
}

} // namespace

EmojiScene::EmojiScene(QSize canvas, const QFont &font)
    : m_canvas(canvas)
    , m_font(font)
{
    // Without this a missing emoji would quietly come from another font.
    m_font.setStyleStrategy(QFont::NoFontMerging);
}

void EmojiScene::setBackground(const QColor &top, const QColor &bottom)
{
    m_transparent = false;
    m_top = top;
    m_bottom = bottom;
}

void EmojiScene::setTransparent()
{
    m_transparent = true;
}

void EmojiScene::setFloor(const QColor &colour, double top)
{
    m_floor = colour;
    m_floorTop = top;
}

void EmojiScene::setOutline(const QColor &colour, double width)
{
    m_outline = colour;
    m_outlineWidth = width;
}

void EmojiScene::addGlyph(const Glyph &glyph)
{
    m_glyphs.append(glyph);
}

bool EmojiScene::fontHasText(const QString &text) const
{
    const QFontMetrics metrics(m_font);
    for (char32_t c : text.toUcs4()) {
        if (!isFormatCharacter(c) && !metrics.inFontUcs4(c))
            return false;
    }
    return true;
}

QImage EmojiScene::glyphImage(const Glyph &glyph, int targetPixels, QString *error) const
{
    const QString &text = glyph.text;
    QImage image;
    if (!glyph.image.isNull()) {
        image = glyph.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    } else {
        if (!fontHasText(text)) {
            *error = QStringLiteral("not in the font: %1").arg(text);
            return {};
        }
        // Colour emoji are bitmaps of a fixed strike; draw at least at that size and scale down
        // afterwards, which keeps edges clean.
        QFont font = m_font;
        font.setPixelSize(std::max(109, targetPixels));
        const int side = font.pixelSize() * 3;
        image = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        painter.setFont(font);
        painter.drawText(image.rect(), Qt::AlignCenter, text);
    }
    QRect visible = visibleRect(image.convertToFormat(QImage::Format_ARGB32));
    if (!visible.isNull() && glyph.part != QRectF(0, 0, 1, 1)) {
        // Cut the part out of the visible glyph, then shrink to what the part really shows.
        const QRectF part(visible.x() + glyph.part.x() * visible.width(),
                          visible.y() + glyph.part.y() * visible.height(), glyph.part.width() * visible.width(),
                          glyph.part.height() * visible.height());
        image = image.copy(part.toAlignedRect() & visible);
        visible = visibleRect(image.convertToFormat(QImage::Format_ARGB32));
    }
    if (visible.isNull()) {
        *error = QStringLiteral("drew nothing: %1").arg(text);
        return {};
    }
    return image.copy(visible);
}

QImage EmojiScene::render(QString *error) const
{
    QImage canvas(m_canvas, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);

    if (!m_transparent) {
        QLinearGradient sky(0, 0, 0, m_canvas.height());
        sky.setColorAt(0, m_top);
        sky.setColorAt(1, m_bottom);
        painter.fillRect(canvas.rect(), sky);
    }
    if (m_floor.isValid() && m_floorTop < 1.0) {
        const double top = m_floorTop * m_canvas.height();
        QLinearGradient floor(0, top, 0, m_canvas.height());
        floor.setColorAt(0, m_floor.lighter(112));
        floor.setColorAt(1, m_floor.darker(108));
        painter.fillRect(QRectF(0, top, m_canvas.width(), m_canvas.height() - top), floor);
    }

    const int shorter = std::min(m_canvas.width(), m_canvas.height());
    for (const Glyph &glyph : m_glyphs) {
        const int box = std::max(1, int(std::lround(glyph.size * shorter)));
        QImage picture = glyphImage(glyph, box, error);
        if (picture.isNull())
            return {};
        picture = picture.scaled(box, box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (glyph.mirrored)
            picture = picture.mirrored(true, false);
        const QPointF centre(glyph.centre.x() * m_canvas.width(), glyph.centre.y() * m_canvas.height());
        const QPointF topLeft = centre - QPointF(picture.width() / 2.0, picture.height() / 2.0);
        const QPoint at(int(std::lround(topLeft.x())), int(std::lround(topLeft.y())));
        if (m_outline.isValid() && m_outlineWidth > 0) {
            const double radius = m_outlineWidth * shorter;
            const int reach = int(std::ceil(radius));
            painter.drawImage(at - QPoint(reach, reach), outlineOf(picture, m_outline, radius));
        }
        painter.drawImage(at, picture);
    }
    painter.end();
    return canvas;
}
