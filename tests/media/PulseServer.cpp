#include "PulseServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <cstring>
#include <functional>
#include <utility>

PulseServer::~PulseServer()
{
    stop();
}

bool PulseServer::start()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (program.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty()) {
        m_error = QStringLiteral("pulseaudio, pactl or parec is not installed (packages pulseaudio, pulseaudio-utils)");
        return false;
    }
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder for the server");
        return false;
    }
    const QString socket = m_dir.filePath(QStringLiteral("native"));

    // Everything the server keeps goes to its own folder; no D-Bus, no default script: just the
    // null sink and the local socket, open to any client. The sink never rewinds: a rewind
    // renders part of a sound again and its monitor would record that part twice.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_dir.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_dir.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("PULSE_STATE_PATH"), m_dir.filePath(QStringLiteral("state")));
    environment.remove(QStringLiteral("PULSE_SERVER"));
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    m_server.setProcessEnvironment(environment);
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    m_server.setStandardOutputFile(m_dir.filePath(QStringLiteral("server.log")));
    m_server.start(program, {
        QStringLiteral("-n"),
        QStringLiteral("--daemonize=no"),
        QStringLiteral("--use-pid-file=no"),
        QStringLiteral("--exit-idle-time=-1"),
        QStringLiteral("--realtime=yes"),
        QStringLiteral("--high-priority=yes"),
        QStringLiteral("--disable-shm=yes"),
        QStringLiteral("--log-target=stderr"),
        QStringLiteral("--load=module-null-sink sink_name=%1 rate=48000 channels=2 norewinds=1").arg(QLatin1String(sinkName)),
        QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=%1").arg(socket),
    });
    if (!m_server.waitForStarted(5000)) {
        m_error = QStringLiteral("pulseaudio did not start: %1").arg(m_server.errorString());
        return false;
    }

    // Clients of this process (the player, pactl, parec) talk to this server only; the cookie
    // is never checked but libpulse wants one, so it must not go looking in the real home.
    QFile cookie(m_dir.filePath(QStringLiteral("cookie")));
    if (cookie.open(QIODevice::WriteOnly))
        cookie.write(QByteArray(256, '\x5a'));
    cookie.close();
    m_previousServer = qgetenv("PULSE_SERVER");
    m_previousCookie = qgetenv("PULSE_COOKIE");
    m_pointedHere = true;
    qputenv("PULSE_SERVER", QByteArray("unix:") + socket.toUtf8());
    qputenv("PULSE_COOKIE", cookie.fileName().toUtf8());

    if (!waitFor([this] { return m_server.state() != QProcess::Running || runPactl({QStringLiteral("info")}); }, 10000)
        || m_server.state() != QProcess::Running) {
        stop();
        QFile log(m_dir.filePath(QStringLiteral("server.log")));
        log.open(QIODevice::ReadOnly);
        m_error = QStringLiteral("pulseaudio did not come up: %1").arg(QString::fromLocal8Bit(log.readAll()).trimmed());
        return false;
    }
    return true;
}

void PulseServer::stop()
{
    if (m_recorder.state() != QProcess::NotRunning) {
        m_recorder.kill();
        m_recorder.waitForFinished(2000);
    }
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(5000)) {
            m_server.kill();
            m_server.waitForFinished(2000);
        }
    }
    if (m_pointedHere) {
        m_pointedHere = false;
        for (const auto &[name, value] : {std::pair{"PULSE_SERVER", m_previousServer}, std::pair{"PULSE_COOKIE", m_previousCookie}}) {
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }
}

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
    QFile::remove(file);
    m_recorder.setStandardOutputFile(file);
    m_recorder.setStandardErrorFile(QProcess::nullDevice());
    m_recorder.start(QStringLiteral("parec"), {
        QStringLiteral("--device=%1.monitor").arg(QLatin1String(sinkName)),
        QStringLiteral("--format=s16le"),
        QStringLiteral("--rate=%1").arg(rate),
        QStringLiteral("--channels=1"),
        QStringLiteral("--latency-msec=10"),
        QStringLiteral("--raw"),
    });
    if (!m_recorder.waitForStarted(5000)) {
        m_error = QStringLiteral("parec did not start: %1").arg(m_recorder.errorString());
        return false;
    }
    // Recording has begun once the server lists parec's stream.
    const bool listed = waitFor([this] {
        QByteArray outputs;
        return runPactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("source-outputs")}, &outputs)
            && !outputs.trimmed().isEmpty();
    }, 10000);
    if (!listed) {
        m_error = QStringLiteral("parec never connected to the server");
        return false;
    }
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
    QFile file(m_dir.filePath(QStringLiteral("recording.raw")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray raw = file.readAll();
    std::vector<qint16> samples(std::size_t(raw.size()) / sizeof(qint16));
    std::memcpy(samples.data(), raw.constData(), samples.size() * sizeof(qint16));
    return samples;
}

bool PulseServer::runPactl(const QStringList &arguments, QByteArray *output) const
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), arguments);
    if (!pactl.waitForFinished(5000)) {
        pactl.kill();
        pactl.waitForFinished(1000);
        return false;
    }
    if (output)
        *output = pactl.readAllStandardOutput();
    return pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0;
}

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
