#include "forms/Fonts.h"

#include <cmath>

namespace Fonts {

QString family(const QString &layoutFamily)
{
    if (layoutFamily == QLatin1String("Arial"))
        return QStringLiteral("Liberation Sans");
    return QStringLiteral("Liberation Sans Narrow");
}

QFont font(const FontSpec &spec)
{
    QFont f(family(spec.family));
    f.setPixelSize(int(std::lround(spec.points * 96.0 / 72.0)));
    f.setBold(spec.bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace Fonts
