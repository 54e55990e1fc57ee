#include "app/WordLabel.h"

#include <QFontMetrics>
#include <QLabel>

namespace WordLabel {

void setWord(QLabel *label, const QString &word)
{
    // The size the layout gave the label is kept on it, so each word starts from there.
    const char *key = "layoutPixelSize";
    if (!label->property(key).isValid())
        label->setProperty(key, label->font().pixelSize());
    QFont font = label->font();
    int size = label->property(key).toInt();
    const int room = label->contentsRect().width() - 4;
    constexpr int smallest = 10;
    font.setPixelSize(size);
    while (size > smallest && QFontMetrics(font).horizontalAdvance(word) > room)
        font.setPixelSize(--size);
    label->setFont(font);
    // Beyond even the smallest size the text wraps rather than being cut.
    label->setWordWrap(QFontMetrics(font).horizontalAdvance(word) > room);
    label->setText(word);
}

} // namespace WordLabel
