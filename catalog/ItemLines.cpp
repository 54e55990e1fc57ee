#include "catalog/ItemLines.h"

int ItemLines::line(int item, int category) const
{
    if (category < 1 || category > Catalog::categoryCount)
        return 0;
    const std::vector<int> &lines = m_lines[category - 1];
    return item >= 1 && item <= int(lines.size()) ? lines[item - 1] : 0;
}

void ItemLines::append(int category, int line)
{
    Catalog::checkCategory(category);
    m_lines[category - 1].push_back(line);
}
