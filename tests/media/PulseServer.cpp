/*
 * Runs a private PulseAudio or PipeWire server with a null sink, and records what is played into
 * that sink from its monitor. start() prepares a folder and the environment once, launches the
 * daemons and polls with pactl until the sink is there; the other calls then change or question
 * the running server, and stop() puts the environment back. pactl and parec find the server
 * through variables set for the whole process, so start() must come before them, and two servers
 * at once in one process would overwrite each other's address. The first entry of m_daemons is the
 * main daemon: its life decides whether a start succeeded.
 */
#include "PulseServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <cstring>
#include <functional>
#include <utility>

namespace {

// pactl and parec stand in both lists, so that prepare() names a missing tool at once instead of a
// later wait running out.
QStringList programsFor(PulseServer::Daemon daemon)
{
    if (daemon == PulseServer::Daemon::PipeWire)
        return {QStringLiteral("pipewire"),    QStringLiteral("wireplumber"), QStringLiteral("pipewire-pulse"),
                QStringLiteral("dbus-daemon"), QStringLiteral("pactl"),       QStringLiteral("parec")};
    return {QStringLiteral("pulseaudio"), QStringLiteral("pactl"), QStringLiteral("parec")};
}

// One field of the line of `table` (pactl's short listing) whose second field is `name`.
QByteArray fieldOf(const QByteArray &table, const char *name, int field)
{
    // pactl separates the fields by tabs. For a sink, field 1 is the name and field 4 the state.
    // The size check also guards fields[1], provided that field is at least 1.
    for (const QByteArray &line : table.split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() > field && fields[1] == name)
            return fields[field].trimmed();
    }
    return {};
}

} // namespace

PulseServer::PulseServer(Daemon daemon)
    : m_daemon(daemon)
{
}

// Also cleans up after a start() that failed half way, since stop() passes over whatever is not
// running.
PulseServer::~PulseServer()
{
    stop();
}

// The result is always false, so a caller can note the reason and return in one statement.
bool PulseServer::fail(const QString &why)
{
    m_error = why;
    return false;
}

// Runs before the first start() and again after a stop(). Two environments are involved:
// m_environment goes to the daemons, while the variables set near the end are those of this
// process.
bool PulseServer::prepare()
{
    for (const QString &program : programsFor(m_daemon)) {
        if (QStandardPaths::findExecutable(program).isEmpty())
            return fail(QStringLiteral("%1 is not installed (packages pulseaudio, pulseaudio-utils, pipewire, "
                                       "pipewire-pulse, wireplumber, dbus-daemon)")
                            .arg(program));
    }
    if (!m_dir.isValid())
        return fail(QStringLiteral("no temporary folder for the server"));
    const QString runtime = m_dir.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime + QStringLiteral("/pulse"));
    // The XDG rules want a runtime folder that only its owner can enter.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Everything the server keeps goes to its own folder. The sink never rewinds: a rewind
    // renders part of a sound again and its monitor would record that part twice.
    m_environment = QProcessEnvironment::systemEnvironment();
    m_environment.insert(QStringLiteral("HOME"), m_dir.path());
    m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    m_environment.insert(QStringLiteral("XDG_STATE_HOME"), m_dir.filePath(QStringLiteral("state")));
    m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    m_environment.insert(QStringLiteral("PIPEWIRE_RUNTIME_DIR"), runtime);
    m_environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), runtime + QStringLiteral("/pulse"));
    m_environment.insert(QStringLiteral("PULSE_STATE_PATH"), m_dir.filePath(QStringLiteral("state")));
    // Inherited addresses could lead the daemons to the user's own session. For PipeWire,
    // startBus() puts in the address of a private bus.
    m_environment.remove(QStringLiteral("PULSE_SERVER"));
    m_environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    // Done before this process's variables change, so a bus that fails leaves them as they were.
    if (m_daemon == Daemon::PipeWire && !startBus())
        return false;

    // Clients of this process (the player, pactl, parec) talk to this server only; the cookie
    // is never checked but libpulse wants one, so it must not go looking in the real home.
    QFile cookie(m_dir.filePath(QStringLiteral("cookie")));
    if (cookie.open(QIODevice::WriteOnly))
        cookie.write(QByteArray(256, '\x5a'));
    cookie.close();
    const std::pair<const char *, QByteArray> settings[] = {
        {"PULSE_SERVER", "unix:" + QFile::encodeName(runtime) + "/pulse/native"},
        {"PULSE_COOKIE", QFile::encodeName(cookie.fileName())},
        {"PIPEWIRE_RUNTIME_DIR", QFile::encodeName(runtime)},
    };
    for (const auto &[name, value] : settings) {
        // qgetenv gives an empty value for a variable that is not set; stop() takes that as the
        // sign to unset it again.
        m_previous.emplace_back(name, qgetenv(name));
        qputenv(name, value);
    }
    // Set only at the very end, so that after a failure the next start() prepares anew.
    m_prepared = true;
    return true;
}

bool PulseServer::startBus()
{
    const QString socket = m_dir.filePath(QStringLiteral("bus"));
    m_bus.setProcessEnvironment(m_environment);
    m_bus.setStandardOutputFile(QProcess::nullDevice());
    m_bus.setStandardErrorFile(m_dir.filePath(QStringLiteral("bus.log")));
    m_bus.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                 QStringLiteral("--address=unix:path=") + socket});
    // The wait also ends when the daemon dies, which saves the rest of the 10 seconds; the last
    // check then tells a socket that appeared from a daemon that is gone.
    if (!m_bus.waitForStarted(5000)
        || !waitFor([&] { return QFile::exists(socket) || m_bus.state() != QProcess::Running; }, 10000)
        || m_bus.state() != QProcess::Running)
        return fail(QStringLiteral("dbus-daemon did not come up"));
    // Only processes launched from here on see the bus, so this must precede every launch().
    m_environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + socket);
    return true;
}

bool PulseServer::launch(const QString &program, const QStringList &arguments)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(m_environment);
    process->setProcessChannelMode(QProcess::MergedChannels);
    // A restart adds to the same log, so it can hold the output of several runs.
    process->setStandardOutputFile(m_dir.filePath(program + QStringLiteral(".log")), QIODevice::Append);
    process->start(program, arguments);
    const bool started = process->waitForStarted(5000);
    if (!started)
        m_error = QStringLiteral("%1 did not start: %2").arg(program, process->errorString());
    // Kept even if it did not start: endDaemons() skips it and clears the list. The order of
    // launching is the order in which the daemons are ended.
    m_daemons.push_back(std::move(process));
    return started;
}

// May be called again after kill(): folder, environment and bus are still there, so the new server
// comes up at the address clients already know.
bool PulseServer::start()
{
    if (!m_prepared && !prepare())
        return false;
    endDaemons(true);
    const QString runtime = m_dir.filePath(QStringLiteral("runtime"));
    if (m_daemon == Daemon::PulseAudio) {
        // -n leaves out the default script, so only the modules named here are loaded. Without
        // daemonizing, the server stays the very process QProcess started, which daemonPid() and
        // kill() rely on. The socket must match the PULSE_SERVER set in prepare(), and the idle
        // timeout lets the sink suspend after a second without streams.
        if (!launch(QStringLiteral("pulseaudio"),
                    {
                        QStringLiteral("-n"),
                        QStringLiteral("--daemonize=no"),
                        QStringLiteral("--use-pid-file=no"),
                        QStringLiteral("--exit-idle-time=-1"),
                        QStringLiteral("--realtime=yes"),
                        QStringLiteral("--high-priority=yes"),
                        QStringLiteral("--disable-shm=yes"),
                        QStringLiteral("--log-target=stderr"),
                        QStringLiteral("--load=module-null-sink sink_name=%1 rate=48000 channels=2 norewinds=1")
                            .arg(QLatin1String(sinkName)),
                        QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=%1/pulse/native")
                            .arg(runtime),
                        QStringLiteral("--load=module-suspend-on-idle timeout=1"),
                    }))
            return false;
    } else {
        // The services connect to the daemon once, at their start: only once it listens.
        if (!launch(QStringLiteral("pipewire"), {})
            || !waitFor([&] { return QFile::exists(runtime + QStringLiteral("/pipewire-0")); }, 10000)
            || !launch(QStringLiteral("wireplumber"), {}) || !launch(QStringLiteral("pipewire-pulse"), {}))
            return fail(m_error.isEmpty() ? QStringLiteral("pipewire did not come up") : m_error);
    }

    // Read now, because endDaemons() empties the list; the name is needed for the log and the
    // message.
    const QString daemon = m_daemons.front()->program();
    if (!waitFor([this] { return sinkReady() || m_daemons.front()->state() != QProcess::Running; }, 15000)
        || m_daemons.front()->state() != QProcess::Running) {
        endDaemons(true);
        QFile log(m_dir.filePath(daemon + QStringLiteral(".log")));
        log.open(QIODevice::ReadOnly);
        return fail(QStringLiteral("%1 did not come up: %2")
                        .arg(daemon, QString::fromLocal8Bit(log.readAll().right(2000)).trimmed()));
    }
    return true;
}

// Polled by start(). With PipeWire it does more than look: it loads the sink and makes it the
// default, and answers true only once the server reports it so.
bool PulseServer::sinkReady() const
{
    QByteArray info;
    if (!runPactl({QStringLiteral("info")}, &info))
        return false;
    // The null sink stands before the socket module on the command line, so a server that answers
    // already has it.
    if (m_daemon == Daemon::PulseAudio)
        return true;
    // pipewire-pulse makes the sink, and wireplumber, once it runs, makes it the default one.
    QByteArray sinks;
    if (!runPactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks")}, &sinks))
        return false;
    // Loaded only while the list lacks it; otherwise each poll would add another sink.
    if (fieldOf(sinks, sinkName, 1).isEmpty())
        runPactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                  QStringLiteral("sink_name=%1").arg(QLatin1String(sinkName)), QStringLiteral("rate=48000"),
                  QStringLiteral("channels=2"), QStringLiteral("sink_properties=session.suspend-timeout-seconds=1")});
    runPactl({QStringLiteral("set-default-sink"), QLatin1String(sinkName)});
    // info was fetched before the default was set, so a change made in this call shows only at the
    // next poll.
    return info.contains(QByteArray("Default Sink: ") + sinkName);
}

// Only the first daemon is ever killed outright; the others are asked to end and killed if they
// have not done so within 5 seconds.
void PulseServer::endDaemons(bool abruptly)
{
    // The daemon first, as when it crashes; the services that hang on it follow.
    for (auto &process : m_daemons) {
        if (process->state() == QProcess::NotRunning)
            continue;
        if (abruptly && process == m_daemons.front())
            process->kill();
        else
            process->terminate();
        if (!process->waitForFinished(5000)) {
            process->kill();
            process->waitForFinished(2000);
        }
    }
    m_daemons.clear();
    // Their sockets stay behind; the next start must not take them for the new ones.
    const QString runtime = m_dir.filePath(QStringLiteral("runtime"));
    for (const QString &name : {QStringLiteral("pipewire-0"), QStringLiteral("pipewire-0.lock")})
        QFile::remove(runtime + QLatin1Char('/') + name);
}

// Leaves the bus and the environment alone, so clients still look for the dead server at its
// address until start() or stop().
void PulseServer::kill()
{
    endDaemons(true);
}

// 0 when there is no daemon, or when the first one is no longer running.
qint64 PulseServer::daemonPid() const
{
    return m_daemons.empty() ? 0 : m_daemons.front()->processId();
}

// The recorder goes first as a client of the server, the bus after the services that use it. A
// second call finds nothing running and no variables to restore.
void PulseServer::stop()
{
    if (m_recorder.state() != QProcess::NotRunning) {
        m_recorder.kill();
        m_recorder.waitForFinished(2000);
    }
    endDaemons(false);
    if (m_bus.state() != QProcess::NotRunning) {
        m_bus.terminate();
        m_bus.waitForFinished(5000);
    }
    for (const auto &[name, value] : m_previous) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    m_previous.clear();
    m_prepared = false;
}

bool PulseServer::dropSink(bool keepAnInput)
{
    // The recorder listens to the sink's monitor, which disappears together with the sink.
    if (m_recorder.state() != QProcess::NotRunning) {
        m_recorder.kill();
        m_recorder.waitForFinished(2000);
    }
    if (!runPactl({QStringLiteral("unload-module"), QStringLiteral("module-null-sink")}))
        return fail(QStringLiteral("pactl could not unload the null sink"));
    // With the monitor gone too, this silent source is the only input left; without it the server
    // has neither output nor input.
    if (keepAnInput
        && !runPactl({QStringLiteral("load-module"), QStringLiteral("module-null-source"),
                      QStringLiteral("source_name=tessary_silence")}))
        return fail(QStringLiteral("pactl could not load a null source"));
    // A successful unload is not enough: the server itself must report that no default sink
    // remains.
    QByteArray info;
    if (!runPactl({QStringLiteral("info")}, &info) || !info.contains("Default Sink: (null)"))
        return fail(QStringLiteral("the server still has a default sink: ") + QString::fromLocal8Bit(info));
    return true;
}

// The sink returns under its old name, so recording and sinkState() find it again. A null source
// loaded by dropSink(true) stays.
bool PulseServer::sinkBack()
{
    if (!runPactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                   QStringLiteral("sink_name=%1").arg(QLatin1String(sinkName)), QStringLiteral("rate=48000"),
                   QStringLiteral("channels=2"), QStringLiteral("norewinds=1")})
        || !runPactl({QStringLiteral("set-default-sink"), QLatin1String(sinkName)}))
        return fail(QStringLiteral("pactl could not load the null sink again"));
    return true;
}

// A client that records from the default input then hears what is played into the sink.
bool PulseServer::useMonitorAsInput()
{
    if (runPactl({QStringLiteral("set-default-source"), QStringLiteral("%1.monitor").arg(QLatin1String(sinkName))}))
        return true;
    m_error = QStringLiteral("pactl could not make the sink's monitor the default input");
    return false;
}

bool PulseServer::startRecording(int rate)
{
    const QString file = m_dir.filePath(QStringLiteral("recording.raw"));
    // An older recording must not be left for recorded() to return if parec fails to start.
    QFile::remove(file);
    m_recorder.setStandardOutputFile(file);
    m_recorder.setStandardErrorFile(QProcess::nullDevice());
    // parec inherits this process's environment, not m_environment. The format and the two
    // channels must match how recorded() takes the bytes apart.
    m_recorder.start(QStringLiteral("parec"),
                     {
                         QStringLiteral("--device=%1.monitor").arg(QLatin1String(sinkName)),
                         QStringLiteral("--format=s16le"),
                         QStringLiteral("--rate=%1").arg(rate),
                         QStringLiteral("--channels=2"),
                         QStringLiteral("--latency-msec=10"),
                         QStringLiteral("--raw"),
                     });
    if (!m_recorder.waitForStarted(5000))
        return fail(QStringLiteral("parec did not start: %1").arg(m_recorder.errorString()));
    // Recording has begun once the server lists parec's stream.
    const bool listed = waitFor(
        [this] {
            // Any source output is taken for parec's, so no other client should be recording at
            // this point.
            QByteArray outputs;
            return runPactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("source-outputs")},
                            &outputs)
                && !outputs.trimmed().isEmpty();
        },
        10000);
    if (!listed)
        return fail(QStringLiteral("parec never connected to the server"));
    QThread::msleep(200); // its stream is listed a moment before it receives anything
    return true;
}

std::vector<qint16> PulseServer::stopRecording()
{
    m_recorder.terminate();
    if (!m_recorder.waitForFinished(5000)) {
        m_recorder.kill();
        m_recorder.waitForFinished(2000);
    }
    return recorded();
}

// Empty when there is no file. It can also be called while parec is still writing.
std::vector<qint16> PulseServer::recorded() const
{
    QFile file(m_dir.filePath(QStringLiteral("recording.raw")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The left channel: PipeWire mixes stereo down to mono 3 dB louder than it was.
    const QByteArray raw = file.readAll();
    // A frame is two samples of 2 bytes, so 4 bytes give one left sample. The division drops an
    // incomplete last frame: 10 bytes make 2 samples.
    std::vector<qint16> samples(std::size_t(raw.size()) / (2 * sizeof(qint16)));
    // Sample i starts at byte 4 * i: the fourth (i = 3) is read from byte 12, and the right
    // channel's at byte 14 is passed over. The bytes are copied as they stand, which suits a
    // little-endian machine.
    for (std::size_t i = 0; i < samples.size(); ++i)
        std::memcpy(&samples[i], raw.constData() + 2 * i * sizeof(qint16), sizeof(qint16));
    return samples;
}

// The state as pactl words it, such as RUNNING or SUSPENDED; empty if pactl fails or the sink is
// not listed.
QByteArray PulseServer::sinkState() const
{
    QByteArray sinks;
    if (!runPactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks")}, &sinks))
        return {};
    return fieldOf(sinks, sinkName, 4);
}

// The number of streams playing into the server, or -1 if pactl failed, so that a failure is not
// taken for silence.
int PulseServer::streamCount() const
{
    QByteArray inputs;
    if (!runPactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")}, &inputs))
        return -1;
    // Trimming drops the final newline, which would count as one more line. Empty text is handled
    // apart because split() returns one empty piece for it.
    return int(inputs.trimmed().isEmpty() ? 0 : inputs.trimmed().split('\n').size());
}

bool PulseServer::runPactl(const QStringList &arguments, QByteArray *output) const
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), arguments);
    // Also false when pactl could not be started. In both cases output keeps what it held before,
    // whereas a pactl that ends with an error still fills it.
    if (!pactl.waitForFinished(5000)) {
        pactl.kill();
        pactl.waitForFinished(1000);
        return false;
    }
    if (output)
        *output = pactl.readAllStandardOutput();
    return pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0;
}

// The condition is tested before the deadline, so it runs at least once. The deadline is not
// checked while the condition runs: one pactl call may take 6 seconds, so a wait of 10 can last
// about 16.
bool PulseServer::waitFor(const std::function<bool()> &condition, int ms) const
{
    const QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}
