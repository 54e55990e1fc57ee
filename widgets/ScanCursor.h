#pragma once

#include "core/AccessSettings.h"

#include <vector>

// Which of a window's choices switch access highlights, without any widget: the choices in
// their scanning order, each available or not (a disabled button is passed over). A window
// comes up, and every pick leaves the highlight, on the first available choice. With one
// switch the highlight steps on each tick and every switch press picks; with two, Space steps
// and Enter picks. Stepping past the last choice starts again at the first.
class ScanCursor
{
public:
    enum class Input { Tick, Space, Enter, Click };
    enum class Outcome { Nothing, Moved, Picked };

    explicit ScanCursor(AccessSettings::Mode mode = AccessSettings::Mode::OneSwitch);

    // The choices and which of them are available. The highlight stays where it is while its
    // choice is still available, else it goes on to the next one that is.
    void setAvailable(const std::vector<bool> &available);
    // Back to the first available choice (after a pick, or when the window comes up).
    void restart();
    // What one input does. A pick leaves the highlight where it is: the window restarts it
    // once the step or try the pick began has been shown.
    Outcome take(Input input);

    // The highlighted choice, -1 when none is available.
    int current() const { return m_current; }
    AccessSettings::Mode mode() const { return m_mode; }

private:
    // The first available choice at or after `from`, going round; -1 for none.
    int availableFrom(int from) const;

    AccessSettings::Mode m_mode;
    std::vector<bool> m_available;
    int m_current = -1;
};
