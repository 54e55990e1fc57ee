#include "ContentFolder.h"
#include "E2eTest.h"
#include "Places.h"
#include "Session.h"
#include "Wait.h"
#include "media/WavWriter.h"

#include <QFile>
#include <QProcess>
#include <QTest>

// A parent records their own voice with tessary-record and the child hears it in Learn. The
// "voice" is a tone played into the sink, whose monitor is the default input: three words are
// recorded and played back, two kept and one skipped; then Tessary, started on the folder,
// says the two kept words in the parent's tones and the third as it was.
class RecordVoiceTest : public E2eTest
{
    Q_OBJECT

private:
    static constexpr int category = 1;
    // The parent's three words, apart from every tone of the folder.
    static constexpr int voiceHz[] = {2700, 2900, 3100};
    static constexpr int voiceMs = 600;

    // The recording window's controls in its client area, as a screen reader finds them.
    QRect record, stop, play, keep, skip, back, picture;
    // Near the bottom of the level meter, which lights green from there up.
    QPoint meterFoot;

    bool findControls(const DesktopWindow &window)
    {
        record = placeOf(window, QStringLiteral("Record"));
        stop = placeOf(window, QStringLiteral("Stop"));
        play = placeOf(window, QStringLiteral("Play"));
        keep = placeOf(window, QStringLiteral("Keep"));
        skip = placeOf(window, QStringLiteral("Skip"));
        back = placeOf(window, QStringLiteral("Back"));
        picture = placeOf(window, {}, QStringLiteral("image"));
        const QRect meter = placeOf(window, QStringLiteral("Microphone level"));
        meterFoot = QPoint(meter.center().x(), meter.bottom() - 6);
        return !QTest::currentTestFailed();
    }

    // A button's caption is black when it is enabled and grey when it is not.
    bool looksEnabled(const DesktopWindow &window, const QRect &button)
    {
        const QImage inside = m_session->desktop().grab(
            button.translated(window.client.topLeft()).adjusted(4, 4, -4, -4));
        for (int y = 0; y < inside.height(); ++y)
            for (int x = 0; x < inside.width(); ++x)
                if (qGray(inside.pixel(x, y)) < 60)
                    return true;
        return false;
    }

    DesktopWindow recorder()
    {
        for (const DesktopWindow &w : m_session->desktop().windows())
            if (w.name == QLatin1String("Record Words") && !w.dialog)
                return w;
        return {};
    }

    // Record, say the word into the "microphone", Stop; then Play, which must say it back.
    void recordAndPlay(const DesktopWindow &window, int hz, const QString &name)
    {
        Session &s = *m_session;
        const QString file = s.scratch() + QStringLiteral("/voice-%1.wav").arg(hz);
        QVERIFY(WavWriter::save(file, WavWriter::tone(22050, voiceMs, {double(hz)}, 0.3)));
        s.click(window, record);
        QVERIFY(s.waitIdle(window));
        QProcess say;
        say.start(QStringLiteral("paplay"), {file});
        // The meter moves while the word is said.
        const bool lit = waitUntil(
            [&] {
                const QRgb foot = s.colourAt(window, meterFoot);
                return qGreen(foot) > 150 && qRed(foot) < 60 && qBlue(foot) < 60;
            },
            Session::patience, 10);
        s.snapshot(name + QStringLiteral("-recording"));
        // (Waiting for the meter let the test notice that paplay ended, if it did.)
        QVERIFY2((say.state() == QProcess::NotRunning || say.waitForFinished(Session::patience))
                     && say.exitStatus() == QProcess::NormalExit && say.exitCode() == 0,
                 qPrintable(say.readAllStandardError()));
        QVERIFY2(lit, "the level meter did not move");
        QTest::qWait(300); // the last of it through the server
        s.click(window, stop);
        QVERIFY(s.waitIdle(window));
        s.snapshot(name + QStringLiteral("-stopped"));

        const qint64 mark = s.soundMark();
        s.click(window, play);
        s.snapshot(name + QStringLiteral("-play-clicked"));
        s.waitForSounds(mark, 1);
        QVERIFY(s.waitIdle(window));
        const QList<ToneDetector::Burst> heard = s.soundsUpToNow(mark);
        QString shown;
        if (ToneDetector::wordsOf(heard) != QList<int>{hz}) {
            QString error;
            shown = s.readText(window, &error) + error + QStringLiteral("; it said: ") + s.programOutput();
        }
        QVERIFY2(ToneDetector::wordsOf(heard) == QList<int>{hz},
                 qPrintable(s.describe(heard) + QStringLiteral("; the window reads: ") + shown));
        // Trimmed to the word and a short margin, but all of it (counting only what sounded: a
        // loaded server pauses now and then).
        double seconds = 0;
        for (const ToneDetector::Burst &burst : heard)
            seconds += burst.seconds(SinkRecorder::rate);
        QVERIFY2(seconds > voiceMs / 1000.0 - 0.15 && seconds < voiceMs / 1000.0 + 0.25, qPrintable(s.describe(heard)));
        s.snapshot(name + QStringLiteral("-played"));
    }

    // Keep or Skip: the next word comes up (its picture's colour tells which).
    void moveOn(const DesktopWindow &window, const QRect &button, int k, int next)
    {
        Session &s = *m_session;
        // Once more idle: the first answers may come while the tool still drops the clicks
        // made during the sound.
        QVERIFY(s.waitIdle(window));
        s.click(window, button);
        QVERIFY(s.waitIdle(window));
        QVERIFY2(waitUntil([&] { return s.itemShown(window, picture, k) == next; }, Session::patience),
                 qPrintable(QStringLiteral("word %1 never came up").arg(next)));
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(setUp(&error), qPrintable(error));
        QVERIFY2(m_session->useSinkAsMicrophone(&error), qPrintable(error));
        QVERIFY2(m_bus.start(*m_session, &error), qPrintable(error));
        m_bus.setProgram(QStringLiteral("tessary-record"));
        const QString tool = m_content->path() + QStringLiteral("/tessary-record");
        QVERIFY(QFile::copy(qEnvironmentVariable("TESSARY_PROGRAM_DIR") + QStringLiteral("/tessary-record"), tool));
    }

    // While a take plays back the tool takes no clicks, as the program takes none during a
    // word: every button looks disabled from before the sound starts until it has been heard,
    // and a click on Keep as soon as the buttons are back acts at once. (A parent clicked Keep
    // a moment after Play, saw nothing happen, and went on to the next word without it.)
    void buttonsRestWhileATakePlays()
    {
        Session &s = *m_session;
        QString error;
        ContentFolder content(s.scratch() + QStringLiteral("/Playback"));
        content.fill({3, 3, 3, 3, 3});
        QVERIFY2(content.write(&error), qPrintable(error));
        QVERIFY(QFile::copy(qEnvironmentVariable("TESSARY_PROGRAM_DIR") + QStringLiteral("/tessary-record"),
                            content.path() + QStringLiteral("/tessary-record")));
        constexpr int hz = voiceHz[0];
        QVERIFY2(s.launch(content, &error, QStringLiteral("tessary-record"), {hz}), qPrintable(error));
        const DesktopWindow window = s.waitSettled([this] { return recorder(); });
        QVERIFY2(!window.isNull(), qPrintable(s.describeWindows()));
        QVERIFY(findControls(window));

        // A long word, so that the buttons can be looked at while it plays.
        const QString file = s.scratch() + QStringLiteral("/long-word.wav");
        QVERIFY(WavWriter::save(file, WavWriter::tone(22050, 1500, {double(hz)}, 0.3)));
        s.click(window, record);
        QVERIFY(s.waitIdle(window));
        const QString failed = s.sayIntoMicrophone(file);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        s.click(window, stop);
        QVERIFY(s.waitIdle(window));
        QVERIFY2(looksEnabled(window, keep), "Keep is not offered for the take");

        const qint64 mark = s.soundMark();
        s.click(window, play);
        QVERIFY2(waitUntil([&] { return !s.sounds(mark).isEmpty(); }, Session::patience), "the take was not heard");
        const QList<ToneDetector::Burst> playing = s.sounds(mark);
        s.snapshot(QStringLiteral("record-take-playing"));
        for (const QRect &button : {record, stop, play, keep, skip, back})
            QVERIFY2(!looksEnabled(window, button),
                     qPrintable(QStringLiteral("the button at %1,%2 looks enabled while the take plays (%3)")
                                    .arg(button.x())
                                    .arg(button.y())
                                    .arg(s.describe(playing))));

        // As soon as Keep looks enabled again, it keeps the take and the next word comes up.
        QVERIFY2(waitUntil([&] { return looksEnabled(window, keep); }, Session::patience, 5),
                 "Keep never came back after the take was played");
        s.click(window, keep);
        QVERIFY(s.waitIdle(window));
        s.snapshot(QStringLiteral("record-kept-right-after-play"));
        QVERIFY2(s.itemShown(window, picture, category) == 2,
                 qPrintable(QStringLiteral("Keep, clicked as soon as it came back, was dropped; the window reads: ")
                            + s.readText(window, &error) + error));
        QVERIFY(waitUntil([&] { return s.sounds(mark).size() == 1 && s.sounds(mark).first().finished; },
                          Session::patience));
        QVERIFY(QFile::exists(content.path() + QStringLiteral("/sounds/.tessary-record-backup/")
                              + content.item(category, 1).sound));
        s.endProgram();
    }

    void recordTwoWordsSkipOneAndHearThemInLearn()
    {
        Session &s = *m_session;
        QString error;
        const QList<int> voices{voiceHz[0], voiceHz[1], voiceHz[2]};
        QVERIFY2(s.launch(*m_content, &error, QStringLiteral("tessary-record"), voices), qPrintable(error));
        // Placed for good: it is moved once more when its frame is known, and clicks must find it.
        const DesktopWindow window = s.waitSettled([this] { return recorder(); });
        QVERIFY2(!window.isNull(), qPrintable(s.describeWindows()));
        QVERIFY(findControls(window));
        QVERIFY2(s.find(Screen::Box).isNull(), "a message box came up: the microphone was not found");
        s.snapshot(QStringLiteral("record-start"));

        // Keep, keep, skip; each brings up the next word (the third's is the next category's first).
        for (int word = 1; word <= 3; ++word) {
            recordAndPlay(window, voiceHz[word - 1], QStringLiteral("record-word%1").arg(word));
            if (QTest::currentTestFailed())
                return;
            if (word < 3)
                moveOn(window, keep, category, word + 1);
            else
                moveOn(window, skip, category + 1, 1);
            if (QTest::currentTestFailed())
                return;
        }
        s.snapshot(QStringLiteral("record-skipped"));

        // Closed with Alt+F4, as from the keyboard: the tool ends.
        s.desktop().pressKey("Alt_L", "F4");
        const int exitStatus = s.waitForExit();
        QVERIFY2(exitStatus == 0,
                 qPrintable(QStringLiteral("exit status %1; it said: %2").arg(exitStatus).arg(s.programOutput())));
        QVERIFY(QFile::exists(m_content->path() + QStringLiteral("/sounds/.tessary-record-backup/")
                              + m_content->item(category, 1).sound));

        // The child's program: the kept words in the parent's voice, the skipped one as it was.
        QVERIFY2(s.launch(*m_content, &error, {}, voices), qPrintable(error));
        const DesktopWindow menu = s.openMenu(&error);
        QVERIFY2(!menu.isNull(), qPrintable(error));
        const QList<int> expected{voiceHz[0], voiceHz[1], m_content->item(category, 3).toneHz};
        for (int item = 1; item <= 3; ++item) {
            DesktopWindow learn;
            const QList<ToneDetector::Burst> heard = s.learnStep(menu, category, item == 1, &learn);
            QVERIFY2(!learn.isNull(), qPrintable(s.describeWindows()));
            QVERIFY2(ToneDetector::wordsOf(heard) == QList<int>{expected[item - 1]},
                     qPrintable(QStringLiteral("item %1: %2").arg(item).arg(s.describe(heard))));
            s.snapshot(QStringLiteral("learn-after-recording-%1").arg(item));
        }
    }
};

QTEST_GUILESS_MAIN(RecordVoiceTest)
#include "RecordVoiceTest.moc"
