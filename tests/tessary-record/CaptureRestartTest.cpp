#include "media/HeardSounds.h"
#include "media/PulseServer.h"
#include "media/SdlSoundPlayer.h"
#include "media/WavWriter.h"
#include "tools/tessary-record/SdlCapture.h"

#include <QElapsedTimer>
#include <QByteArray>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(PulseServer::Daemon)

// The recorder's microphone and its player share SDL's audio. Once the sound server restarts,
// the player starts SDL's audio afresh to reach the new server; the microphone must not hold it
// meanwhile, or the player's restart only counts down and up again on the dead connection and
// Play stays silent for good.
class CaptureRestartTest : public QObject
{
    Q_OBJECT

private slots:
    void playIsHeardAfterTheServerRestarts_data()
    {
        QTest::addColumn<PulseServer::Daemon>("daemon");
        QTest::addColumn<QByteArray>("driver");
        QTest::addRow("PulseAudio") << PulseServer::Daemon::PulseAudio << QByteArray("pulseaudio");
        QTest::addRow("PipeWire, SDL's pipewire driver") << PulseServer::Daemon::PipeWire << QByteArray("pipewire");
    }

    void playIsHeardAfterTheServerRestarts()
    {
        QFETCH(PulseServer::Daemon, daemon);
        QFETCH(QByteArray, driver);
        constexpr int rate = 48000;
        PulseServer server(daemon);
        if (!server.start()) {
            if (qgetenv("CI") == "true")
                QFAIL(qPrintable(server.errorString()));
            QSKIP(qPrintable(server.errorString()));
        }
        QVERIFY2(server.useMonitorAsInput(), qPrintable(server.errorString()));
        qputenv("SDL_AUDIODRIVER", driver);
        QTemporaryDir dir;
        const WavWriter::Sound word = WavWriter::tone(rate, 400, {660});
        const QString path = dir.filePath(QStringLiteral("word.wav"));
        WavWriter::save(path, word);

        SdlCapture microphone;
        SdlSoundPlayer player;
        QVERIFY(microphone.available());
        QVERIFY(microphone.start());
        QTest::qWait(200);
        microphone.stop();
        QVERIFY(!microphone.samples().empty());
        QElapsedTimer clock;
        clock.start();
        player.play(path);
        QVERIFY(clock.elapsed() >= 400);

        // The server dies and comes back; Play is pressed until the word is heard again.
        server.kill();
        player.play(path);
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        QVERIFY2(server.startRecording(rate), qPrintable(server.errorString()));
        bool heard = false;
        QElapsedTimer up;
        up.start();
        while (!heard && up.elapsed() < 10000) {
            clock.restart();
            player.play(path);
            heard = clock.elapsed() >= 400;
            if (!heard)
                QTest::qWait(250);
        }
        QTest::qWait(300);
        const std::vector<qint16> recording = server.stopRecording();
        QVERIFY2(heard, "Play stayed silent for 10 s after the server came back");
        // PipeWire may leave out what a stream sends late (HeardSounds).
        const HeardSounds found = HeardSounds::compare(recording, {word},
                                                       daemon == PulseServer::Daemon::PipeWire ? 1024 : 0);
        QVERIFY2(found.holdsAll, qPrintable(found.why));
    }
};

QTEST_GUILESS_MAIN(CaptureRestartTest)
#include "CaptureRestartTest.moc"
