#include "widgets/Fonts.h"

namespace Fonts {

namespace {

QFont make(const QString &family, int pixelSize, bool bold)
{
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace

QFont caption(int pixelSize, bool bold)
{
    return make(QStringLiteral("Liberation Sans Narrow"), pixelSize, bold);
}

QFont plain(int pixelSize, bool bold)
{
    return make(QStringLiteral("Liberation Sans"), pixelSize, bold);
}

} // namespace Fonts
