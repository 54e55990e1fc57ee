#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <functional>

#include <vector>

// A private PulseAudio server with one null sink, for tests and benchmarks that must hear what
// the player sent. It lives in its own runtime folder, so it works as root, without a desktop
// session and beside any other server; start() points this process's clients at it.
class PulseServer
{
public:
    static constexpr const char *sinkName = "tessary_null";

    PulseServer() = default;
    ~PulseServer();
    PulseServer(const PulseServer &) = delete;
    PulseServer &operator=(const PulseServer &) = delete;

    // False when the server did not come up; errorString() then says why.
    bool start();
    // Stops the server and points this process's clients back where they pointed before.
    void stop();
    QString errorString() const { return m_error; }

    // Makes the sink's monitor the default input, so a program recording from "the microphone"
    // hears whatever plays into the sink.
    bool useMonitorAsInput();

    // Records the sink's monitor, mono 16-bit at `rate`, from the moment this returns true.
    bool startRecording(int rate);
    std::vector<qint16> stopRecording();

private:
    bool runPactl(const QStringList &arguments, QByteArray *output = nullptr) const;
    bool waitFor(const std::function<bool()> &condition, int ms) const;

    QTemporaryDir m_dir;
    QProcess m_server;
    QProcess m_recorder;
    QString m_error;
    QByteArray m_previousServer; // this process's client settings before start()
    QByteArray m_previousCookie;
    bool m_pointedHere = false;
};
