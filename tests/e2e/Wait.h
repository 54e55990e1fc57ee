#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

// Polls a condition until it holds or the deadline passes; true when it held. Timings on a
// loaded machine vary a lot, so callers give generous deadlines and never sleep a fixed time.
template <typename Condition>
bool waitUntil(Condition condition, int timeoutMs, int pollMs = 20)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(); // lets QProcess notice its child's output and end
        QThread::msleep(pollMs);
    }
    return true;
}
