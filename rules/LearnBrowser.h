#pragma once

// Where the Learn window stands in its category, and which of "<< Back" and "Next >>" work.
// Each step looks at the item on show before it moves: Next disables itself when it moves onto
// the last item and enables Back when it leaves the first; Back does the mirror image. A button
// a step leaves alone keeps its state, so in a one-item category both end up enabled and every
// step shows item 1 again.
class LearnBrowser
{
public:
    // Item 1 of a category of itemCount items (at least one), Back disabled, Next enabled.
    void open(int itemCount);
    void next();
    void back();

    int position() const { return m_position; } // 1-based
    bool backEnabled() const { return m_backEnabled; }
    bool nextEnabled() const { return m_nextEnabled; }

private:
    int m_itemCount = 0;
    int m_position = 1;
    bool m_backEnabled = false;
    bool m_nextEnabled = true;
};
