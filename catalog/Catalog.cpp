#include "catalog/Catalog.h"

#include "core/ProgramError.h"

#include <QCoreApplication>

QString Catalog::categoryName(int category)
{
    checkCategory(category);
    return QCoreApplication::translate("Catalog", categoryNames[std::size_t(category - 1)]);
}

void Catalog::checkCategory(int category)
{
    if (category < 1 || category > categoryCount)
        throw ProgramError(ProgramError::Kind::SubscriptOutOfRange,
                           QStringLiteral("Category %1 is not one of 1 to %2.").arg(category).arg(categoryCount));
}

std::size_t Catalog::slot(int category, int number)
{
    checkCategory(category);
    if (number < 1 || number > capacity)
        throw ProgramError(ProgramError::Kind::SubscriptOutOfRange,
                           QStringLiteral("Item %1 is not one of 1 to %2.").arg(number).arg(capacity));
    return std::size_t((category - 1) * capacity + (number - 1));
}

int Catalog::count(int category) const
{
    checkCategory(category);
    return m_counts[category - 1];
}

const Catalog::Item &Catalog::item(int category, int number) const
{
    return m_items[slot(category, number)];
}

void Catalog::setCount(int category, int count)
{
    checkCategory(category);
    m_counts[category - 1] = count;
}

void Catalog::setItem(int category, int number, Item item)
{
    m_items[slot(category, number)] = std::move(item);
}

void Catalog::append(int category, Item item)
{
    setCount(category, count(category) + 1);
    setItem(category, count(category), std::move(item));
}

void Catalog::remove(int category, int number)
{
    const int last = count(category);
    for (int i = number; i < last; ++i)
        setItem(category, i, item(category, i + 1));
    setItem(category, last, {});
    setCount(category, last - 1);
}
