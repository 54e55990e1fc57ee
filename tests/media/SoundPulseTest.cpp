#include "media/HeardSounds.h"
#include "media/PulseServer.h"
#include "media/SdlSoundPlayer.h"
#include "media/WavWriter.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace {

constexpr int recordingRate = 48000;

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

    const HeardSounds heard = HeardSounds::compare(recording, {low, high});
    QVERIFY2(heard.holdsAll, qPrintable(heard.why));
    qInfo("silence between the sounds: %.1f ms", heard.betweenMs);
    if (heard.pauses > 0)
        qWarning("%s", qPrintable(heard.disturbances()));
}

QTEST_GUILESS_MAIN(SoundPulseTest)
#include "SoundPulseTest.moc"
