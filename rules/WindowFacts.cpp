#include "rules/WindowFacts.h"

QFont WindowFacts::wordFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(48);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}
