#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

// A small picture made of emoji glyphs over a plain, transparent or two-colour background,
// with an optional floor band so a few glyphs read as a scene. Each glyph is cropped to its
// visible pixels before it is placed, so "size" means the size a viewer sees, whatever the
// font's own margins are. A glyph may also be a ready picture, drawn the same way.
class EmojiScene
{
public:
    struct Glyph
    {
        QString text;             // one emoji, possibly a ZWJ sequence
        QImage image;             // drawn instead of the text when set, e.g. the emoji's
                                  // artwork rasterised large from its vector source
        QPointF centre{0.5, 0.5}; // fractions of the canvas width and height
        double size = 0.9;        // longest visible side, as a fraction of the canvas' shorter side
        bool mirrored = false;    // flipped left to right, e.g. so two animals face each other
        QRectF part{0, 0, 1, 1};  // the part of the visible glyph to keep, as fractions of it,
                                  // e.g. the fork alone out of "fork and knife"
    };

    EmojiScene(QSize canvas, const QFont &font);

    void setBackground(const QColor &top, const QColor &bottom);
    void setTransparent();
    // A band from fraction `top` of the height down to the bottom edge.
    void setFloor(const QColor &colour, double top);
    // A line of this colour around every glyph's silhouette, `width` a fraction of the canvas'
    // shorter side, so that pale things stand out from a pale background.
    void setOutline(const QColor &colour, double width);
    void addGlyph(const Glyph &glyph);

    // Renders the scene; sets *error and returns a null image when a glyph is not in the font.
    QImage render(QString *error) const;

private:
    QImage glyphImage(const Glyph &glyph, int targetPixels, QString *error) const;
    bool fontHasText(const QString &text) const;

    QSize m_canvas;
    QFont m_font;
    bool m_transparent = false;
    QColor m_top = Qt::white;
    QColor m_bottom = Qt::white;
    QColor m_floor;
    double m_floorTop = 1.0;
    QColor m_outline;
    double m_outlineWidth = 0;
    QList<Glyph> m_glyphs;
};
