#include "media/HeardSounds.h"
#include "media/PulseServer.h"
#include "media/SdlSoundPlayer.h"
#include "media/WavWriter.h"
#include "support/TimeAllowance.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <signal.h>

using Daemon = PulseServer::Daemon;

Q_DECLARE_METATYPE(PulseServer::Daemon)

namespace {

constexpr int rate = 48000;
// A play call that takes longer than its sound by this much has waited on the device.
const qint64 waitedMs = timeAllowance(500);

// PipeWire leaves out what a stream sends late, where PulseAudio plays silence (HeardSounds).
std::size_t droppableOn(Daemon daemon)
{
    return daemon == Daemon::PipeWire ? 1024 : 0;
}

// The recording once it holds the sounds, or after a few seconds: a recorder on a busy machine
// writes the last sound some time after the player has handed it on.
std::vector<qint16> recordingOf(PulseServer &server, const std::vector<WavWriter::Sound> &sounds, Daemon daemon)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < timeAllowance(5000)
           && !HeardSounds::compare(server.recorded(), sounds, droppableOn(daemon)).holdsAll)
        QTest::qWait(100);
    QTest::qWait(100);
    return server.stopRecording();
}

// The sounds, in full and in order, are all the recording holds.
void verifyHeard(const std::vector<qint16> &recording, const std::vector<WavWriter::Sound> &sounds, Daemon daemon)
{
    const HeardSounds heard = HeardSounds::compare(recording, sounds, droppableOn(daemon));
    QVERIFY2(heard.holdsAll, qPrintable(heard.why));
    if (heard.pauses > 0 || heard.drops > 0)
        qWarning("%s", qPrintable(heard.disturbances()));
}

qint64 msToPlay(SdlSoundPlayer &player, const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    player.play(path);
    return timer.elapsed();
}

} // namespace

// The player through sound servers that rest and come and go, as a desktop's do: PulseAudio,
// and PipeWire through pipewire-pulse and through SDL's own PipeWire driver. Each heard from
// outside, on the null sink's monitor.
class SoundServerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void wordAfterIdlePlaysInFull_data();
    void wordAfterIdlePlaysInFull();
    void soundComesBackAfterRestart_data();
    void soundComesBackAfterRestart();

private:
    static void addServers();
    // Starts the row's server and points the player's SDL at the row's driver.
    std::unique_ptr<PulseServer> startServer();
    struct Word
    {
        WavWriter::Sound sound;
        QString path;
    };
    Word word(int ms, double frequency);

    QTemporaryDir m_dir;
};

void SoundServerTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void SoundServerTest::addServers()
{
    QTest::addColumn<Daemon>("daemon");
    QTest::addColumn<QByteArray>("driver");
}

std::unique_ptr<PulseServer> SoundServerTest::startServer()
{
    QFETCH(Daemon, daemon);
    QFETCH(QByteArray, driver);
    auto server = std::make_unique<PulseServer>(daemon);
    if (!server->start()) {
        const QByteArray why = "no sound server for this test: " + server->errorString().toUtf8();
        if (qgetenv("CI") == "true")
            qFatal("%s", why.constData());
        qWarning("%s", why.constData());
        return nullptr;
    }
    qputenv("SDL_AUDIODRIVER", driver);
    return server;
}

SoundServerTest::Word SoundServerTest::word(int ms, double frequency)
{
    Word w{WavWriter::tone(rate, ms, {frequency}), m_dir.filePath(QStringLiteral("%1-%2.wav").arg(ms).arg(frequency))};
    WavWriter::save(w.path, w.sound);
    return w;
}

void SoundServerTest::wordAfterIdlePlaysInFull_data()
{
    addServers();
    // A press before the click readies the device while the button is held down.
    QTest::addColumn<bool>("pressed");
    QTest::addRow("PulseAudio") << Daemon::PulseAudio << QByteArray("pulseaudio") << false;
    QTest::addRow("PipeWire, pipewire-pulse") << Daemon::PipeWire << QByteArray("pulseaudio") << false;
    QTest::addRow("PipeWire, SDL's pipewire driver") << Daemon::PipeWire << QByteArray("pipewire") << false;
    QTest::addRow("PipeWire, pipewire-pulse, pressed") << Daemon::PipeWire << QByteArray("pulseaudio") << true;
}

void SoundServerTest::wordAfterIdlePlaysInFull()
{
    const std::unique_ptr<PulseServer> server = startServer();
    if (!server)
        QSKIP("no server");
    const Word first = word(300, 440);
    const Word second = word(500, 660);

    SdlSoundPlayer player;
    player.startOpening();
    QVERIFY(player.deviceFormat());
    QVERIFY(msToPlay(player, first.path) >= 300);
    QCOMPARE(server->streamCount(), 1);

    // At rest the player holds no stream, and nothing else keeps the sink awake.
    QTRY_COMPARE_WITH_TIMEOUT(server->streamCount(), 0, int(1000 * SdlSoundPlayer::releaseAfter.count()) + 3000);
    QTRY_COMPARE_WITH_TIMEOUT(server->sinkState(), QByteArray("SUSPENDED"), 8000);

    QFETCH(bool, pressed);
    if (pressed) {
        player.prepare();
        QTRY_COMPARE_WITH_TIMEOUT(server->streamCount(), 1, 5000);
    }
    QVERIFY2(server->startRecording(rate), qPrintable(server->errorString()));
    const qint64 ms = msToPlay(player, second.path);
    QFETCH(Daemon, daemon);
    const std::vector<qint16> recording = recordingOf(*server, {second.sound}, daemon);
    QVERIFY2(ms >= 500 && ms < 500 + waitedMs, qPrintable(QStringLiteral("%1 ms").arg(ms)));
    verifyHeard(recording, {second.sound}, daemon);
}

void SoundServerTest::soundComesBackAfterRestart_data()
{
    addServers();
    QTest::addColumn<bool>("duringAWord");
    // SDL's PipeWire driver never tells that its server went away: the sound it plays then
    // never ends, and the one play call that waits for it is allowed.
    QTest::addColumn<int>("mayWait");
    const struct
    {
        const char *name;
        Daemon daemon;
        const char *driver;
        int mayWait;
    } servers[] = {
        {"PulseAudio", Daemon::PulseAudio, "pulseaudio", 0},
        {"PipeWire, pipewire-pulse", Daemon::PipeWire, "pulseaudio", 0},
        {"PipeWire, SDL's pipewire driver", Daemon::PipeWire, "pipewire", 1},
    };
    for (const auto &server : servers) {
        for (const bool during : {true, false}) {
            QTest::addRow("%s, killed %s", server.name, during ? "during a word" : "between words")
                << server.daemon << QByteArray(server.driver) << during << server.mayWait;
        }
    }
}

void SoundServerTest::soundComesBackAfterRestart()
{
    QFETCH(bool, duringAWord);
    QFETCH(int, mayWait);
    const std::unique_ptr<PulseServer> server = startServer();
    if (!server)
        QSKIP("no server");
    const Word shortWord = word(300, 440);
    const Word longWord = word(1500, 550);
    const std::vector<Word> after = {word(400, 660), word(400, 770), word(400, 880)};

    SdlSoundPlayer player;
    QVERIFY(player.deviceFormat());
    QVERIFY(msToPlay(player, shortWord.path) >= 300);

    // The server dies. How long each play call from then on takes beyond its sound: the word it
    // cuts short returns on time, and the others, unheard, take no time at all but one try.
    QList<qint64> beyond;
    if (duringAWord) {
        const qint64 pid = server->daemonPid();
        std::thread killer([pid] {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            ::kill(pid_t(pid), SIGKILL);
        });
        beyond << msToPlay(player, longWord.path) - 1500;
        killer.join();
    }
    server->kill();
    // A child clicking on while there is no server.
    QElapsedTimer down;
    down.start();
    while (down.elapsed() < 2500) {
        beyond << msToPlay(player, shortWord.path);
        QTest::qWait(300);
    }
    const auto waits = std::count_if(beyond.begin(), beyond.end(), [](qint64 ms) { return ms > waitedMs; });
    QStringList calls;
    for (const qint64 ms : beyond)
        calls << QString::number(ms);
    QVERIFY2(waits <= mayWait,
             qPrintable(QStringLiteral("play calls beyond their sounds: %1 ms").arg(calls.join(QStringLiteral(", ")))));

    // Back: the clicks bring sound back by themselves, and every word from then on is whole.
    QVERIFY2(server->start(), qPrintable(server->errorString()));
    QVERIFY2(server->startRecording(rate), qPrintable(server->errorString()));
    QElapsedTimer up;
    up.start();
    qint64 backAfter = -1;
    while (backAfter < 0 && up.elapsed() < 10000) {
        const qint64 started = up.elapsed();
        if (msToPlay(player, after[0].path) >= 400)
            backAfter = started;
        else
            QTest::qWait(250);
    }
    QVERIFY2(backAfter >= 0, "no sound within 10 s of the server's return");
    qInfo("sound back %lld ms after the server", backAfter);
    for (std::size_t i = 1; i < after.size(); ++i)
        QVERIFY(msToPlay(player, after[i].path) >= 400);
    QFETCH(Daemon, daemon);
    const std::vector<WavWriter::Sound> heard = {after[0].sound, after[1].sound, after[2].sound};
    verifyHeard(recordingOf(*server, heard, daemon), heard, daemon);
}

QTEST_GUILESS_MAIN(SoundServerTest)
#include "SoundServerTest.moc"
