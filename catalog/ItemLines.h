#pragma once

#include "catalog/Catalog.h"

#include <array>
#include <vector>

// Where the items of a catalogue stand in its file: for each item, the line on which its first
// field begins, so a report can point a content maker at it.
class ItemLines
{
public:
    // The line of item `item` of `category`, or 0 for an item the file did not give.
    int line(int item, int category) const;

    // Records the line of the category's next item.
    void append(int category, int line);

private:
    std::array<std::vector<int>, Catalog::categoryCount> m_lines;
};
