#include "media/DefaultChime.h"
#include "media/SdlSoundPlayer.h"
#include "media/WavWriter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <signal.h>
#include <sys/stat.h>
#include <cstring>
#include <memory>

using Encoding = WavWriter::Encoding;

Q_DECLARE_METATYPE(WavWriter::Encoding)

namespace {

double millisecondsToPlay(SdlSoundPlayer &player, const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    player.play(path);
    return double(timer.nsecsElapsed()) / 1e6;
}

// The disk driver's output file, as interleaved float frames.
std::vector<float> readFloats(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray raw = file.readAll();
    std::vector<float> samples(std::size_t(raw.size()) / sizeof(float));
    std::memcpy(samples.data(), raw.constData(), samples.size() * sizeof(float));
    return samples;
}

// Runs of stereo frames that are not silent, as [first, end) frame indices.
std::vector<std::pair<std::size_t, std::size_t>> soundingRuns(const std::vector<float> &stereo)
{
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    const std::size_t frames = stereo.size() / 2;
    for (std::size_t i = 0; i < frames;) {
        if (stereo[2 * i] == 0.0f && stereo[2 * i + 1] == 0.0f) {
            ++i;
            continue;
        }
        const std::size_t first = i;
        while (i < frames && (stereo[2 * i] != 0.0f || stereo[2 * i + 1] != 0.0f))
            ++i;
        runs.emplace_back(first, i);
    }
    return runs;
}

// Whether frames [first, ...) of the device output are `expected`, mono sounds on both sides.
bool outputHolds(const std::vector<float> &output, std::size_t first, const WavWriter::Sound &expected, QString *why)
{
    for (long long frame = 0; frame < expected.frames(); ++frame) {
        for (int side = 0; side < 2; ++side) {
            const float want =
                expected.samples[std::size_t(frame * expected.channels + std::min(side, expected.channels - 1))];
            const float got = output[(first + std::size_t(frame)) * 2 + std::size_t(side)];
            if (got != want) {
                *why = QStringLiteral("frame %1, channel %2: %3 instead of %4").arg(frame).arg(side).arg(got).arg(want);
                return false;
            }
        }
    }
    return true;
}

} // namespace

class SoundPlayerTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void playReturnsWhenTheSoundHasPlayed_data();
    void playReturnsWhenTheSoundHasPlayed();
    void unreadableFilePlaysTheChime_data();
    void unreadableFilePlaysTheChime();
    void opensInTheBackground();
    void withoutDevicePlayReturnsAtOnce_data();
    void withoutDevicePlayReturnsAtOnce();
    void deviceGetsTheSamplesInOrder();
    void deviceGetsTheChimeForAMissingFile();
    void signalEndsTheProgramWhilePlaying_data();
    void signalEndsTheProgramWhilePlaying();

private:
    QString filePath(const QString &name) const { return m_dir->filePath(name); }
    QString writeTone(int ms, Encoding encoding = Encoding::Signed16) const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

void SoundPlayerTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    qputenv("SDL_AUDIODRIVER", "dummy");
}

void SoundPlayerTest::cleanup()
{
    qunsetenv("SDL_DISKAUDIOFILE");
    m_dir.reset();
}

QString SoundPlayerTest::writeTone(int ms, Encoding encoding) const
{
    const QString path = filePath(QStringLiteral("tone%1.wav").arg(ms));
    WavWriter::save(path, WavWriter::tone(44100, ms, {440}), encoding);
    return path;
}

void SoundPlayerTest::playReturnsWhenTheSoundHasPlayed_data()
{
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("ms");

    QTest::addRow("100 ms 16-bit stereo 48000 Hz") << Encoding::Signed16 << 2 << 48000 << 100;
    QTest::addRow("700 ms 8-bit mono 22050 Hz") << Encoding::Unsigned8 << 1 << 22050 << 700;
    QTest::addRow("300 ms mu-law mono 8000 Hz") << Encoding::MuLaw << 1 << 8000 << 300;
    QTest::addRow("250 ms IMA ADPCM stereo 44100 Hz") << Encoding::ImaAdpcm << 2 << 44100 << 250;
}

void SoundPlayerTest::playReturnsWhenTheSoundHasPlayed()
{
    QFETCH(Encoding, encoding);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(int, ms);

    const WavWriter::Sound tone = WavWriter::tone(rate, ms, std::vector<double>(std::size_t(channels), 440.0));
    const QString path = filePath(QStringLiteral("tone.wav"));
    QVERIFY(WavWriter::save(path, tone, encoding));
    const double length = 1000.0 * double(WavWriter::storedFrames(tone, encoding)) / rate;

    SdlSoundPlayer player;
    QVERIFY(player.deviceFormat());
    for (int round = 0; round < 2; ++round) {
        const double elapsed = millisecondsToPlay(player, path);
        QVERIFY2(elapsed >= length, qPrintable(QStringLiteral("%1 ms for %2 ms").arg(elapsed).arg(length)));
        QVERIFY2(elapsed < length + 1000, qPrintable(QStringLiteral("%1 ms for %2 ms").arg(elapsed).arg(length)));
    }
}

void SoundPlayerTest::unreadableFilePlaysTheChime_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");

    const QByteArray wav = WavWriter::bytes(WavWriter::tone(22050, 1000, {440}));
    QByteArray noChannels = wav;
    noChannels[int(wav.indexOf("fmt ")) + 10] = 0;

    QTest::addRow("missing file") << QStringLiteral("missing.wav") << QByteArray();
    QTest::addRow("empty path") << QString() << QByteArray();
    QTest::addRow("folder") << QStringLiteral(".") << QByteArray();
    QTest::addRow("named pipe") << QStringLiteral("pipe.wav") << QByteArray("fifo");
    QTest::addRow("text file") << QStringLiteral("text.wav") << QByteArray("not a sound\n");
    QTest::addRow("header only") << QStringLiteral("header.wav") << wav.left(40);
    QTest::addRow("no channels") << QStringLiteral("nochannels.wav") << noChannels;
}

void SoundPlayerTest::unreadableFilePlaysTheChime()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);

    QString path;
    if (!name.isEmpty())
        path = QDir::cleanPath(filePath(name));
    if (content == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); // nobody ever writes to it
    else if (!content.isEmpty())
        QVERIFY(WavWriter::save(path, content));

    SdlSoundPlayer player;
    QVERIFY(player.deviceFormat());
    QElapsedTimer timer;
    timer.start();
    QVERIFY_THROWS_NO_EXCEPTION(player.play(path));
    const double elapsed = double(timer.nsecsElapsed()) / 1e6;
    QVERIFY2(elapsed >= DefaultChime::durationMs && elapsed < DefaultChime::durationMs + 1000,
             qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
}

void SoundPlayerTest::opensInTheBackground()
{
    const QString path = writeTone(200);
    {
        // Destroyed while (or right after) opening, without a sound: must neither hang nor crash.
        SdlSoundPlayer unused;
        unused.startOpening();
    }
    SdlSoundPlayer player;
    player.startOpening();
    player.startOpening();
    const double elapsed = millisecondsToPlay(player, path);
    QVERIFY2(elapsed >= 200 && elapsed < 1200, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
    QVERIFY(player.deviceFormat());
}

void SoundPlayerTest::withoutDevicePlayReturnsAtOnce_data()
{
    QTest::addColumn<bool>("openInBackground");
    QTest::addColumn<bool>("missing");

    QTest::addRow("1 s sound") << false << false;
    QTest::addRow("1 s sound, opened in the background") << true << false;
    QTest::addRow("missing file") << false << true;
}

void SoundPlayerTest::withoutDevicePlayReturnsAtOnce()
{
    QFETCH(bool, openInBackground);
    QFETCH(bool, missing);

    qputenv("SDL_AUDIODRIVER", "tessary-no-such-driver");
    const QString path = missing ? filePath(QStringLiteral("missing.wav")) : writeTone(1000);
    SdlSoundPlayer player;
    if (openInBackground)
        player.startOpening();
    const double first = millisecondsToPlay(player, path);
    const double second = millisecondsToPlay(player, path);
    QVERIFY(!player.deviceFormat());
    // The sounds last 1000 and 400 ms; returning "at once" leaves a wide margin.
    QVERIFY2(first < 250 && second < 250, qPrintable(QStringLiteral("%1 ms, %2 ms").arg(first).arg(second)));
}

void SoundPlayerTest::deviceGetsTheSamplesInOrder()
{
    // Two sounds at the device's rate whose every 16-bit sample is distinct from silence, so
    // the device output shows exactly where each begins and ends.
    WavWriter::Sound stereo{2, 48000, {}};
    for (int i = 0; i < 9600; ++i) {
        stereo.samples.push_back(WavWriter::fromSigned16(1 + i % 2000));
        stereo.samples.push_back(WavWriter::fromSigned16(-1 - i % 2000));
    }
    WavWriter::Sound mono{1, 48000, {}};
    for (int i = 0; i < 7200; ++i)
        mono.samples.push_back(WavWriter::fromSigned16(i % 2 ? 3000 + i % 1500 : -20000 + i % 700));
    const QString first = filePath(QStringLiteral("first.wav"));
    const QString second = filePath(QStringLiteral("second.wav"));
    QVERIFY(WavWriter::save(first, stereo));
    QVERIFY(WavWriter::save(second, mono));

    const QString output = filePath(QStringLiteral("device.raw"));
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", output.toUtf8());
    {
        SdlSoundPlayer player;
        QCOMPARE(player.deviceFormat(), (SampleFormat{AUDIO_F32SYS, 2, 48000}));
        player.play(first);
        player.play(second);
    }

    const std::vector<float> written = readFloats(output);
    const auto runs = soundingRuns(written);
    QCOMPARE(runs.size(), std::size_t(2));
    QCOMPARE(runs[0].second - runs[0].first, std::size_t(stereo.frames()));
    QCOMPARE(runs[1].second - runs[1].first, std::size_t(mono.frames()));
    QString why;
    QVERIFY2(outputHolds(written, runs[0].first, stereo, &why), qPrintable(why));
    QVERIFY2(outputHolds(written, runs[1].first, mono, &why), qPrintable(why));
}

void SoundPlayerTest::deviceGetsTheChimeForAMissingFile()
{
    const QString output = filePath(QStringLiteral("device.raw"));
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", output.toUtf8());
    {
        SdlSoundPlayer player;
        QCOMPARE(player.deviceFormat(), (SampleFormat{AUDIO_F32SYS, 2, 48000}));
        player.play(filePath(QStringLiteral("missing.wav")));
    }

    // The chime starts and ends on silence; what lies between must reach the device as it is.
    WavWriter::Sound chime{1, 48000, DefaultChime::samples(48000)};
    while (!chime.samples.empty() && chime.samples.back() == 0.0f)
        chime.samples.pop_back();
    const auto leading = std::find_if(chime.samples.begin(), chime.samples.end(), [](float s) { return s != 0.0f; });
    chime.samples.erase(chime.samples.begin(), leading);

    const std::vector<float> written = readFloats(output);
    const auto runs = soundingRuns(written);
    QCOMPARE(runs.size(), std::size_t(1));
    QCOMPARE(runs[0].second - runs[0].first, std::size_t(chime.frames()));
    QString why;
    QVERIFY2(outputHolds(written, runs[0].first, chime, &why), qPrintable(why));
}

void SoundPlayerTest::signalEndsTheProgramWhilePlaying_data()
{
    QTest::addColumn<int>("signal");
    QTest::addRow("SIGTERM") << int(SIGTERM);
    QTest::addRow("SIGINT") << int(SIGINT);
}

void SoundPlayerTest::signalEndsTheProgramWhilePlaying()
{
    QFETCH(int, signal);

    QProcess holder;
    // The child must start with default signal handling, whatever this test inherited.
    holder.setChildProcessModifier([] {
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
    });
    holder.start(QStringLiteral(SOUND_PLAYER_HOLDER), {writeTone(10000)});
    QVERIFY(holder.waitForStarted(5000));
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("ready"));
    QTest::qWait(300); // well inside the ten-second sound

    ::kill(pid_t(holder.processId()), signal);
    const bool ended = holder.waitForFinished(3000);
    if (!ended)
        holder.kill();
    QVERIFY2(ended, "the player's process outlived the signal");
    QCOMPARE(holder.exitStatus(), QProcess::CrashExit);

    // Two players were opened in that process; the driver is named once.
    const QList<QByteArray> lines = holder.readAllStandardError().split('\n');
    QCOMPARE(
        std::count_if(lines.begin(), lines.end(), [](const QByteArray &line) { return line.startsWith("Tessary: "); }),
        1);
    QVERIFY(lines.contains("Tessary: sound through dummy"));
}

QTEST_GUILESS_MAIN(SoundPlayerTest)
#include "SoundPlayerTest.moc"
