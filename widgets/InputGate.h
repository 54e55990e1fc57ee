#pragma once

#include <QObject>

class QEvent;

// Keeps the learner's clicks and keys from reaching any window while a sound plays. Closed, it
// sits in front of every object of the application and drops input; what the window system
// queued meanwhile is drained into it before it opens again, so nothing made during the sound
// is delivered afterwards.
class InputGate : public QObject
{
    Q_OBJECT

public:
    InputGate() = default;
    ~InputGate() override;

    // Closing nests; the gate opens when every close has been matched by an open.
    void close();
    void open();
    bool isClosed() const { return m_depth > 0; }

    // Delivers what the window system queued, while a closed gate drops the input among it. Runs
    // no timers; objects whose deletion was deferred inside the running handler stay alive.
    // Events posted to objects (queued calls, zero-delay single shots) are sent as in any event
    // loop turn; the program posts none of its own.
    static void drain();

    // Whether the gate drops this event: mouse buttons, keys, wheel, touch, tablet, shortcuts,
    // context menu requests, input-method text, and a close asked for by the window system.
    static bool drops(const QEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_depth = 0;
};
