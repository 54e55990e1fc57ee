#pragma once

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QSet>

// A key held down repeats. On X11 the server sends a release and a press with the same time for
// every repeat, and Qt marks the two as a repeat only when it finds the press already queued
// behind the release, which on a busy machine (or right after input was held back during a
// sound) it does not always: a held key then pressed again. This sees the window system's own
// key events in order, before Qt reads them: a press with the key and the time of the release
// just before it, of a key first pressed a while before (repeats begin only after a delay), is a
// repeat, and goes no further. A key typed twice by a program within one millisecond stays two
// presses. Elsewhere (Wayland) Qt makes repeats itself and marks them.
class KeyRepeats : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

    // Whether the key (QKeyEvent::nativeScanCode) is held down as far as the window system has
    // said; false where it says nothing of its keys.
    bool isDown(quint32 nativeScanCode) const { return m_down.contains(nativeScanCode); }

private:
    // Repeats begin at least this long after a key went down (X's shortest delay is longer).
    static constexpr quint32 repeatDelayMs = 100;

    quint32 m_releasedKey = 0;
    quint32 m_releasedAt = 0;
    QSet<quint32> m_down;
    QHash<quint32, quint32> m_pressedAt; // when each key last went down, not repeating
};
