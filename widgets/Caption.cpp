#include "widgets/Caption.h"

Caption::Caption(const QString &text, const QFont &font, QWidget *parent)
    : QLabel(text, parent)
{
    setFont(font);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    pal.setColor(QPalette::WindowText, pal.color(QPalette::ButtonText));
    setPalette(pal);
}

void Caption::setColours(const QColor &back, const QColor &text)
{
    QPalette pal = palette();
    if (back.isValid())
        pal.setColor(QPalette::Window, back);
    if (text.isValid())
        pal.setColor(QPalette::WindowText, text);
    setPalette(pal);
}

void Caption::setTransparent()
{
    setAutoFillBackground(false);
}
