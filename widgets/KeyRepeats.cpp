#include "widgets/KeyRepeats.h"

#include <xcb/xcb.h>

bool KeyRepeats::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    switch (event->response_type & 0x7f) {
    case XCB_KEY_PRESS: {
        const auto *press = static_cast<const xcb_key_press_event_t *>(message);
        const bool paired = press->detail == m_releasedKey && press->time == m_releasedAt;
        const bool repeat = paired && press->time - m_pressedAt.value(press->detail) >= repeatDelayMs;
        if (!repeat)
            m_pressedAt.insert(press->detail, press->time);
        m_down.insert(press->detail);
        m_releasedKey = 0;
        return repeat;
    }
    case XCB_KEY_RELEASE: {
        const auto *release = static_cast<const xcb_key_release_event_t *>(message);
        m_releasedKey = release->detail;
        m_releasedAt = release->time;
        m_down.remove(release->detail);
        return false;
    }
    default:
        return false;
    }
}
