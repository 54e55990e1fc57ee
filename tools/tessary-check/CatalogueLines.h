#pragma once

#include "catalog/Catalog.h"

#include <QByteArrayView>
#include <array>
#include <vector>

// Finds the line of each item of a catalogue that read without error, so a report can point a
// content maker at it. The reader keeps no positions; this follows the item fields through the
// text in reading order, each found at or after the end of the one before. Counts are not
// looked for, so a count that equals a name could mislead it; a line it cannot find is 0.
class CatalogueLines
{
public:
    CatalogueLines(QByteArrayView bytes, const Catalog &catalog);

    // The line on which item i of category k begins, or 0 when it was not found.
    int itemLine(int item, int category) const;

private:
    std::array<std::vector<int>, Catalog::categoryCount> m_lines;
};
