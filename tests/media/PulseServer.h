#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

// A private sound server speaking PulseAudio's protocol, with one null sink, for tests and
// benchmarks that must hear what the player sent: PulseAudio itself, or PipeWire as Debian's
// desktops run it (pipewire, wireplumber and pipewire-pulse, in a D-Bus session of their own).
// It lives in its own runtime folder, so it works as root, without a desktop session and
// beside any other server; start() points this process's clients (libpulse, and SDL's
// PipeWire driver) at it. Like a desktop's, the sink is suspended after a second unused.
class PulseServer
{
public:
    static constexpr const char *sinkName = "tessary_null";

    enum class Daemon { PulseAudio, PipeWire };

    explicit PulseServer(Daemon daemon = Daemon::PulseAudio);
    ~PulseServer();
    PulseServer(const PulseServer &) = delete;
    PulseServer &operator=(const PulseServer &) = delete;

    // False when the server did not come up; errorString() then says why. After kill(), starts
    // it again in the same place, where its clients look for it.
    bool start();
    // Ends the server at once, as a crash would (PipeWire's daemon, then the services that
    // hang on it); this process's clients go on pointing at its place.
    void kill();
    // Stops the server and points this process's clients back where they pointed before.
    void stop();
    QString errorString() const { return m_error; }
    // The daemon's process (pulseaudio or pipewire), to end it from another thread.
    qint64 daemonPid() const;

    // Takes the sink away (with its monitor, the only input), leaving the server with no device
    // at all, or with only a silent input when keepAnInput: as a machine whose one output is
    // unplugged. sinkBack() puts the sink back as the default output. PulseAudio only (PipeWire
    // makes a stand-in sink of its own when it has none).
    bool dropSink(bool keepAnInput);
    bool sinkBack();

    // Makes the sink's monitor the default input, so a program recording from "the microphone"
    // hears whatever plays into the sink.
    bool useMonitorAsInput();

    // Records the sink's monitor, 16-bit at `rate`, from the moment this returns true; gives
    // back one channel.
    bool startRecording(int rate);
    std::vector<qint16> stopRecording();
    // What the recorder has written so far; it goes on recording.
    std::vector<qint16> recorded() const;

    // The sink's state as pactl names it (RUNNING, IDLE, SUSPENDED); empty when unknown.
    QByteArray sinkState() const;
    // The streams playing to the server; -1 when unknown.
    int streamCount() const;

private:
    bool prepare();
    bool launch(const QString &program, const QStringList &arguments);
    bool startBus();
    bool sinkReady() const;
    void endDaemons(bool abruptly);
    bool runPactl(const QStringList &arguments, QByteArray *output = nullptr) const;
    bool waitFor(const std::function<bool()> &condition, int ms) const;
    bool fail(const QString &why);

    Daemon m_daemon;
    QTemporaryDir m_dir;
    QProcessEnvironment m_environment;                // the daemons'
    QProcess m_bus;                                   // PipeWire's D-Bus session, kept across restarts
    std::vector<std::unique_ptr<QProcess>> m_daemons; // the server first
    QProcess m_recorder;
    QString m_error;
    bool m_prepared = false;
    // This process's client settings before start(), put back by stop().
    std::vector<std::pair<const char *, QByteArray>> m_previous;
};
