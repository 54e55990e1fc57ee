#pragma once

#include "core/Variant.h"

#include <QString>
#include <array>

// Five categories of up to 50 items, each item a picture file name, a word and a sound file
// name. Every access checks the item against 1..50 and the category against 1..5 and throws a
// subscript-out-of-range error outside them; no access checks an item against the count.
class Catalog
{
public:
    static constexpr int categoryCount = 5;
    static constexpr int capacity = 50;
    enum Field { Picture = 1, Word = 2, Sound = 3 };

    // The catalogue's file in the program folder.
    static constexpr char fileName[] = "picdata.txt";
    // The categories' names as the menu lists them, category 1 first.
    static constexpr std::array<const char *, categoryCount> categoryNames = {
        "Foods", "Kitchen", "Around the House", "Clothing", "Animals",
    };
    static QString categoryName(int category);

    // Throws subscript out of range unless 1 <= category <= categoryCount.
    static void checkCategory(int category);

    Variant intPicCount(int category) const;
    const QString &strPicData(int item, int field, int category) const;

    void setPicCount(int category, const Variant &count);
    void setPicData(int item, int field, int category, const QString &value);

    friend bool operator==(const Catalog &a, const Catalog &b);

private:
    static int slot(int item, int field, int category);

    std::array<Variant, categoryCount> m_counts;
    std::array<QString, capacity * 3 * categoryCount> m_data;
};
