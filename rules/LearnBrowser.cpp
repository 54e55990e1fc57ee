#include "rules/LearnBrowser.h"

void LearnBrowser::open(int itemCount)
{
    m_itemCount = itemCount;
    m_position = 1;
    m_backEnabled = false;
    m_nextEnabled = true;
}

void LearnBrowser::next()
{
    const int i = m_position;
    if (m_itemCount - 1 == i) // moving onto the last item
        m_nextEnabled = false;
    if (i == 1) // leaving the first
        m_backEnabled = true;
    if (i < m_itemCount)
        ++m_position;
}

void LearnBrowser::back()
{
    const int i = m_position;
    if (m_itemCount == i) // leaving the last item
        m_nextEnabled = true;
    if (i == 2) // moving onto the first
        m_backEnabled = false;
    if (i > 1)
        --m_position;
}
