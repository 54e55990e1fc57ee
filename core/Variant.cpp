#include "core/Variant.h"

#include "core/ProgramError.h"

#include <cmath>

QString Variant::text() const
{
    if (const auto *t = std::get_if<QString>(&m_value))
        return *t;
    if (isEmpty())
        return {};
    return QString::number(toNumber());
}

double Variant::toNumber() const
{
    if (const auto *i = std::get_if<qint16>(&m_value))
        return *i;
    if (const auto *f = std::get_if<float>(&m_value))
        return *f;
    if (const auto *t = std::get_if<QString>(&m_value))
        throw ProgramError(ProgramError::Kind::TypeMismatch).withField(*t);
    return 0;
}

qint32 Variant::toInt32() const
{
    return qint32(std::nearbyint(toNumber()));
}
