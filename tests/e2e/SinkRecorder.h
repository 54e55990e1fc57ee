#pragma once

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <vector>

// Records the private PulseAudio server's null sink as it goes, so that a test can wait for a
// sound while it is still being made (PulseServer hands its recording out only at the end).
// The server must have been started, which points this process's clients at it.
class SinkRecorder
{
public:
    static constexpr int rate = 16000; // mono, 16 bits

    SinkRecorder() = default;
    ~SinkRecorder();
    SinkRecorder(const SinkRecorder &) = delete;
    SinkRecorder &operator=(const SinkRecorder &) = delete;

    // Also again, after the server restarted.
    bool start(QString *error);
    void stop();

    // Everything recorded so far, from the start.
    const std::vector<qint16> &samples();
    qint64 length() { return qint64(samples().size()); }
    // Waits until the recording holds what was heard up to now, and a margin beyond.
    bool catchUp(int timeoutMs = 10000);

private:
    QTemporaryDir m_dir;
    QProcess m_parec;
    QFile m_file;
    std::vector<qint16> m_samples;
    QByteArray m_partial; // an odd byte read before its pair
    int m_starts = 0;
};
