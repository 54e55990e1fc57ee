#include "catalog/Catalog.h"

#include "core/ProgramError.h"

QString Catalog::categoryName(int category)
{
    checkCategory(category);
    return QString::fromLatin1(categoryNames[category - 1]);
}

void Catalog::checkCategory(int category)
{
    if (category < 1 || category > categoryCount)
        throw ProgramError(ProgramError::Kind::SubscriptOutOfRange,
                           QStringLiteral("Category %1 is not one of 1 to %2.").arg(category).arg(categoryCount));
}

int Catalog::slot(int item, int field, int category)
{
    checkCategory(category);
    if (item < 1 || item > capacity)
        throw ProgramError(ProgramError::Kind::SubscriptOutOfRange,
                           QStringLiteral("Item %1 is not one of 1 to %2.").arg(item).arg(capacity));
    if (field < Picture || field > Sound)
        throw ProgramError(ProgramError::Kind::SubscriptOutOfRange);
    return ((category - 1) * capacity + (item - 1)) * 3 + (field - 1);
}

Variant Catalog::intPicCount(int category) const
{
    checkCategory(category);
    return m_counts[category - 1];
}

const QString &Catalog::strPicData(int item, int field, int category) const
{
    return m_data[slot(item, field, category)];
}

void Catalog::setPicCount(int category, const Variant &count)
{
    checkCategory(category);
    m_counts[category - 1] = count;
}

void Catalog::setPicData(int item, int field, int category, const QString &value)
{
    m_data[slot(item, field, category)] = value;
}

bool operator==(const Catalog &a, const Catalog &b)
{
    if (a.m_data != b.m_data)
        return false;
    for (int k = 0; k < Catalog::categoryCount; ++k) {
        const Variant &x = a.m_counts[k];
        const Variant &y = b.m_counts[k];
        if (x.isEmpty() != y.isEmpty() || x.isText() != y.isText() || x.text() != y.text())
            return false;
    }
    return true;
}
