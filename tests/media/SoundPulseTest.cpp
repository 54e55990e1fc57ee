#include "media/PulseServer.h"
#include "media/SdlSoundPlayer.h"
#include "media/WavWriter.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr int recordingRate = 48000;
constexpr int tolerance = 2; // float to 16-bit rounding on the way through the server

bool silent(qint16 sample)
{
    return std::abs(sample) <= tolerance;
}

struct Comparison
{
    bool holdsAll = false;
    QString why;
    int pauses = 0;        // stretches of silence the server put inside the sounds (underruns)
    double pausedMs = 0;
    double betweenMs = 0;  // silence between the end of one sound and the start of the next
};

// Walks the recording's audible samples along the expected sounds: each must be there, in
// order, with nothing else audible. The server may only add silence: before, between and
// after the sounds, or inside one when it ran dry under load.
Comparison compare(const std::vector<qint16> &recording, const std::vector<std::vector<qint16>> &sounds)
{
    Comparison result;
    std::size_t at = 0;                 // next recording sample to look at
    std::size_t lastHeard = 0;          // recording index of the last matched sample
    bool heardAny = false;
    auto nextAudible = [&] {
        while (at < recording.size() && silent(recording[at]))
            ++at;
    };
    for (std::size_t s = 0; s < sounds.size(); ++s) {
        std::size_t expectedStep = 1; // recording distance to the next sample if nothing is added
        bool started = false;
        for (std::size_t i = 0; i < sounds[s].size(); ++i) {
            const qint16 sample = sounds[s][i];
            nextAudible();
            if (at < recording.size() && std::abs(recording[at] - sample) <= tolerance) {
                if (!started && heardAny)
                    result.betweenMs = 1000.0 * double(at - lastHeard - expectedStep) / recordingRate;
                else if (heardAny && at - lastHeard > expectedStep) {
                    ++result.pauses;
                    result.pausedMs += 1000.0 * double(at - lastHeard - expectedStep) / recordingRate;
                }
                started = heardAny = true;
                lastHeard = at++;
                expectedStep = 1;
            } else if (std::abs(sample) <= 2 * tolerance) {
                ++expectedStep; // a near-silent sample of the sound may have been taken for silence
            } else {
                result.why = at < recording.size()
                    ? QStringLiteral("sound %1 differs at its sample %2: %3 instead of %4").arg(s + 1).arg(i).arg(recording[at]).arg(sample)
                    : QStringLiteral("the recording ends at sample %1 of sound %2").arg(i).arg(s + 1);
                return result;
            }
        }
    }
    nextAudible();
    if (at < recording.size()) {
        result.why = QStringLiteral("something after the sounds: %1 at recording sample %2").arg(recording[at]).arg(at);
        return result;
    }
    result.holdsAll = true;
    return result;
}

} // namespace

// The player heard through a real PulseAudio server: a private one with a null sink whose
// monitor is recorded while the player plays.
class SoundPulseTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void recordingHoldsBothSoundsInFullAndInOrder();
    void playerFallsSilentWhenTheServerEnds();

private:
    PulseServer m_server;
    QTemporaryDir m_dir;
};

void SoundPulseTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    if (!m_server.start()) {
        const QByteArray why = "no PulseAudio server for this test: " + m_server.errorString().toUtf8();
        if (qgetenv("CI") == "true")
            QFAIL(why.constData());
        QSKIP(why.constData());
    }
    qputenv("SDL_AUDIODRIVER", "pulseaudio");
}

void SoundPulseTest::cleanupTestCase()
{
    m_server.stop();
}

void SoundPulseTest::recordingHoldsBothSoundsInFullAndInOrder()
{
    const WavWriter::Sound low = WavWriter::tone(recordingRate, 500, {440});
    const WavWriter::Sound high = WavWriter::tone(recordingRate, 500, {880});
    const QString lowPath = m_dir.filePath(QStringLiteral("low.wav"));
    const QString highPath = m_dir.filePath(QStringLiteral("high.wav"));
    QVERIFY(WavWriter::save(lowPath, low));
    QVERIFY(WavWriter::save(highPath, high));

    QVERIFY2(m_server.startRecording(recordingRate), qPrintable(m_server.errorString()));
    {
        SdlSoundPlayer player;
        player.startOpening();
        QVERIFY(player.deviceFormat());
        QTest::qWait(300); // as in the program, where the device opens while the first window shows
        QElapsedTimer timer;
        timer.start();
        player.play(lowPath);
        const qint64 first = timer.restart();
        player.play(highPath);
        const qint64 second = timer.elapsed();
        QVERIFY2(first >= 500 && second >= 500, qPrintable(QStringLiteral("%1 ms, %2 ms").arg(first).arg(second)));
    }
    QTest::qWait(300); // for the recorder to receive the last period
    const std::vector<qint16> recording = m_server.stopRecording();

    QVERIFY2(!recording.empty(), "nothing was recorded");

    // What the device was given, as the server's 16-bit monitor gives it back.
    std::vector<std::vector<qint16>> sounds;
    for (const WavWriter::Sound &tone : {low, high}) {
        std::vector<qint16> samples;
        for (const float sample : tone.samples)
            samples.push_back(qint16(std::lround(sample * 32767.0f)));
        sounds.push_back(samples);
    }
    const Comparison heard = compare(recording, sounds);
    QVERIFY2(heard.holdsAll, qPrintable(heard.why));
    qInfo("silence between the sounds: %.1f ms", heard.betweenMs);
    if (heard.pauses > 0)
        qWarning("the server ran dry %d times inside the sounds (%.1f ms in all): the machine is busy", heard.pauses, heard.pausedMs);
}

void SoundPulseTest::playerFallsSilentWhenTheServerEnds()
{
    const QString path = m_dir.filePath(QStringLiteral("tone.wav"));
    QVERIFY(WavWriter::save(path, WavWriter::tone(recordingRate, 300, {440})));

    PulseServer server; // its own, so the one of the other tests lives on
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    SdlSoundPlayer player;
    QVERIFY(player.deviceFormat());
    QElapsedTimer timer;
    timer.start();
    player.play(path);
    QVERIFY2(timer.elapsed() >= 300, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));

    server.stop();
    QTest::qWait(200); // for SDL to notice the stream is gone
    timer.restart();
    player.play(path);
    player.play(m_dir.filePath(QStringLiteral("missing.wav")));
    QVERIFY2(timer.elapsed() < 250, qPrintable(QStringLiteral("%1 ms for two sounds with no server").arg(timer.elapsed())));
}

QTEST_GUILESS_MAIN(SoundPulseTest)
#include "SoundPulseTest.moc"
