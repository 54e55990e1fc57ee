#include "widgets/ScanCursor.h"

ScanCursor::ScanCursor(AccessSettings::Mode mode)
    : m_mode(mode)
{
}

void ScanCursor::setAvailable(const std::vector<bool> &available)
{
    m_available = available;
    m_current = availableFrom(m_current < 0 ? 0 : m_current);
}

void ScanCursor::restart()
{
    m_current = availableFrom(0);
}

int ScanCursor::availableFrom(int from) const
{
    const int count = int(m_available.size());
    for (int i = 0; i < count; ++i) {
        const int at = (from + i) % count;
        if (m_available[std::size_t(at)])
            return at;
    }
    return -1;
}

ScanCursor::Outcome ScanCursor::take(Input input)
{
    if (m_mode == AccessSettings::Mode::Off || m_current < 0)
        return Outcome::Nothing;
    const bool steps = m_mode == AccessSettings::Mode::OneSwitch ? input == Input::Tick : input == Input::Space;
    if (steps) {
        const int next = availableFrom(m_current + 1);
        if (next == m_current)
            return Outcome::Nothing;
        m_current = next;
        return Outcome::Moved;
    }
    if (input == Input::Tick)
        return Outcome::Nothing;
    return Outcome::Picked;
}
