#pragma once

#include "catalog/Catalog.h"
#include "catalog/CatalogReader.h"
#include "core/ProgramError.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>

namespace CatalogTest {

using Item = Catalog::Item;

struct Category
{
    int count;
    QList<Item> items;
};

// A catalogue from five (or fewer; the rest stay empty) categories.
inline Catalog catalogOf(std::initializer_list<Category> categories)
{
    Catalog catalog;
    int k = 0;
    for (const Category &category : categories) {
        ++k;
        catalog.setCount(k, category.count);
        int i = 0;
        for (const Item &item : category.items)
            catalog.setItem(k, ++i, item);
    }
    return catalog;
}

inline int count(int n)
{
    return n;
}

// Items of category k named so that every field differs; the words hold an inner space.
inline QList<Item> itemsOf(int k, int n)
{
    QList<Item> items;
    for (int i = 1; i <= n; ++i)
        items.append({QStringLiteral("c%1i%2.bmp").arg(k).arg(i), QStringLiteral("word %1 %2").arg(k).arg(i),
                      QStringLiteral("c%1i%2.wav").arg(k).arg(i)});
    return items;
}

// The catalogue whose five categories hold 3, 0, 50, 1 and 2 items.
inline Catalog sampleCatalog()
{
    return catalogOf({{count(3), itemsOf(1, 3)},
                      {count(0), {}},
                      {count(50), itemsOf(3, 50)},
                      {count(1), itemsOf(4, 1)},
                      {count(2), itemsOf(5, 2)}});
}

enum class FileShape { FieldPerLine, ItemPerLine, OneLine };

// The sample catalogue's fields in a given arrangement, lines ended by lineEnd.
inline QByteArray sampleFile(FileShape layout, const QByteArray &lineEnd = "\r\n", bool quoted = false)
{
    const int counts[5] = {3, 0, 50, 1, 2};
    QByteArray out;
    auto quote = [quoted](const QString &text) { return quoted ? '"' + text.toUtf8() + '"' : text.toUtf8(); };
    const QByteArray itemSeparator = layout == FileShape::FieldPerLine ? lineEnd : QByteArray(",");
    const QByteArray recordEnd = layout == FileShape::OneLine ? QByteArray(",") : lineEnd;
    for (int k = 1; k <= 5; ++k) {
        out += QByteArray::number(counts[k - 1]);
        out += (layout == FileShape::OneLine && k == 5 && counts[k - 1] == 0) ? lineEnd : recordEnd;
        const QList<Item> items = itemsOf(k, counts[k - 1]);
        for (int i = 0; i < items.size(); ++i) {
            out += quote(items[i].picture) + itemSeparator + quote(items[i].word) + itemSeparator
                + quote(items[i].sound);
            const bool last = k == 5 && i == items.size() - 1;
            out += last ? lineEnd : recordEnd;
        }
    }
    return out;
}

// The reader's outcome in one value: the catalogue, or nothing with the error in *error.
inline std::optional<Catalog> readCatalog(QByteArrayView bytes, ProgramError *error)
{
    try {
        return CatalogReader::read(bytes).catalog;
    } catch (const ProgramError &e) {
        if (error)
            *error = e;
        return std::nullopt;
    }
}

} // namespace CatalogTest
