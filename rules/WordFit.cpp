#include "rules/WordFit.h"

#include <QFontMetrics>

WordFit WordFit::of(const QString &word, const QFont &font, int labelWidth)
{
    // A little room at both ends, so the first and last letters are never shaved.
    const int room = labelWidth - 4;
    QFont f = font;
    int size = font.pixelSize();
    while (size > smallestPixelSize && QFontMetrics(f).horizontalAdvance(word) > room)
        f.setPixelSize(--size);
    return {size, QFontMetrics(f).horizontalAdvance(word) > room};
}
