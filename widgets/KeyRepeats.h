#pragma once

#include <QAbstractNativeEventFilter>
#include <QSet>

// A key held down repeats. On X11 the server sends a release and a press with the same time for
// every repeat, and Qt marks the two as a repeat only when it finds the press already queued
// behind the release, which on a busy machine (or right after input was held back during a
// sound) it does not always: a held key then pressed again. This sees the window system's own
// key events in order, before Qt reads them: a press with the key and the time of the release
// just before it is a repeat, and goes no further. Elsewhere (Wayland) Qt makes repeats itself
// and marks them.
class KeyRepeats : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

    // Whether the key (QKeyEvent::nativeScanCode) is held down as far as the window system has
    // said; false where it says nothing of its keys.
    bool isDown(quint32 nativeScanCode) const { return m_down.contains(nativeScanCode); }

private:
    quint32 m_releasedKey = 0;
    quint32 m_releasedAt = 0;
    QSet<quint32> m_down;
};
