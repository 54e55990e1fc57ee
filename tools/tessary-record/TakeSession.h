#pragma once

#include "TakeEnding.h"
#include "TakeProcessor.h"

#include <QObject>
#include <QTemporaryDir>
#include <QTimer>

class Microphone;

// One take at a time from the microphone. While it records it looks every tickMs at the
// microphone: the level for the meter, and whether it went away or the take is full, which end
// the take as Stop does. Ended, the take is processed and kept here until the next one.
class TakeSession : public QObject
{
    Q_OBJECT

public:
    // How often the meter moves and a full recording is noticed.
    static constexpr int tickMs = 40;

    explicit TakeSession(Microphone &microphone, QObject *parent = nullptr);

    // Forgets the last take and starts a new one; false when the microphone cannot start.
    bool start();
    // Ends the take being recorded and says how; the take is then take().
    TakeEnding end(TakeEnding::Cause cause);
    void clear();

    const TakeProcessor::Take &take() const { return m_take; }
    // The last take may lack the end of its word: Keep asks first.
    bool cutShort() const { return m_cutShort; }
    // The take as a WAV file to play; empty when it cannot be written.
    QString file();

signals:
    // The meter's height, 0 to 1, while recording.
    void levelChanged(double level);
    // The microphone went away or the take is full: the take should end for this cause.
    void mustEnd(TakeEnding::Cause cause);

private:
    void look();

    Microphone &m_microphone;
    QTimer m_timer;
    double m_level = 0;
    TakeProcessor::Take m_take;
    bool m_cutShort = false;
    QTemporaryDir m_scratch;
};
