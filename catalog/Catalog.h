#pragma once

#include <QString>
#include <array>

// Five categories of up to 50 items, each item a picture file name, a word and a sound file
// name. Categories and items are numbered from 1, items in file order. Every access checks the
// category against 1..5 and the item against 1..50, and throws a subscript-out-of-range error
// outside them; no access checks an item against the category's count (slots beyond it are
// empty items).
class Catalog
{
public:
    static constexpr int categoryCount = 5;
    static constexpr int capacity = 50;

    struct Item
    {
        QString picture; // a file name in pics/
        QString word;
        QString sound; // a file name in sounds/
        bool operator==(const Item &) const = default;
    };

    // The catalogue's file in the program folder.
    static constexpr char fileName[] = "picdata.txt";
    // The categories' names as the menu lists them, category 1 first, in English.
    static constexpr std::array<const char *, categoryCount> categoryNames = {
        QT_TRANSLATE_NOOP("Catalog", "Foods"),
        QT_TRANSLATE_NOOP("Catalog", "Kitchen"),
        QT_TRANSLATE_NOOP("Catalog", "Around the House"),
        QT_TRANSLATE_NOOP("Catalog", "Clothing"),
        QT_TRANSLATE_NOOP("Catalog", "Animals"),
    };
    // A category's name as a person reads it, in the program's language.
    static QString categoryName(int category);

    // Throws subscript out of range unless 1 <= category <= categoryCount.
    static void checkCategory(int category);

    int count(int category) const;
    const Item &item(int category, int number) const;

    void setCount(int category, int count);
    void setItem(int category, int number, Item item);
    // An item after the category's last; the caller keeps within the capacity.
    void append(int category, Item item);
    // Item `number` taken out, the items after it moved up one.
    void remove(int category, int number);

    bool operator==(const Catalog &) const = default;

private:
    static std::size_t slot(int category, int number);

    std::array<int, categoryCount> m_counts{};
    std::array<Item, capacity * categoryCount> m_items;
};
