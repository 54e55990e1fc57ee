#include "ContentFolder.h"
#include "Places.h"
#include "Session.h"
#include "Wait.h"

#include <QRegularExpression>
#include <QTest>

using Daemon = PulseServer::Daemon;

Q_DECLARE_METATYPE(PulseServer::Daemon)

// A child at a desktop whose sound server rests and restarts. After a pause the program lets go
// of the sound device (its stream leaves the server), and the next word still plays in full.
// When the server dies, between words or during one, the program says so once on stderr, goes
// on in silence, and its words come back by themselves once the server is back.
class SoundDeviceTest : public QObject
{
    Q_OBJECT

private:
    static constexpr int category = 1;
    static constexpr int wordMs = 400;
    static constexpr int longWordMs = 2000; // item 3's: long enough to kill the server in

    std::unique_ptr<Session> m_session;
    std::unique_ptr<ContentFolder> m_content;
    DesktopWindow m_learn;
    int m_item = 1; // on show in Learn

    int tone(int item) const { return m_content->item(category, item).toneHz; }

    // Waits until the program holds no stream on the server.
    bool waitForRest()
    {
        return waitUntil([this] { return m_session->soundServer().streamCount() == 0; }, Session::patience, 200);
    }

    // One step in Learn, Back or Next as it goes between items 1 and 2, until it is handled.
    void step(const QRect &button, int item)
    {
        m_session->click(m_learn, button);
        QVERIFY(waitUntil([&] { return m_session->itemShown(m_learn, Places::learnPicture, category) == item; },
                          Session::patience));
        QVERIFY(m_session->waitIdle(m_learn));
        m_item = item;
    }
    void stepBetweenFirstTwo()
    {
        if (m_item == 1)
            step(Places::learnNext, 2);
        else
            step(Places::learnBack, 1);
    }

    // The step's word, whole and alone, among what was heard since the mark. A busy server may
    // run dry inside it and split it in pieces; the detector sees 20 ms windows of each.
    void verifyWholeWord(qint64 mark, int item)
    {
        const int ms = m_content->item(category, item).toneMs;
        const QList<ToneDetector::Burst> bursts = m_session->soundsUpToNow(mark);
        double heardMs = 0;
        for (const ToneDetector::Burst &burst : bursts)
            heardMs += 1000 * burst.seconds(SinkRecorder::rate) + 20;
        QVERIFY2(
            !bursts.isEmpty() && bursts.last().finished && heardMs >= ms && heardMs <= ms + 40 * bursts.size()
                && ToneDetector::tonesOf(bursts) == QList<int>(bursts.size(), tone(item)),
            qPrintable(
                QStringLiteral("item %1's %2 ms word; heard: %3").arg(item).arg(ms).arg(m_session->describe(bursts))));
    }

    // The server is back: clicks bring the words back by themselves, each tried once; from the
    // first word heard on, every word is whole.
    void verifyWordsComeBack()
    {
        QString error;
        QVERIFY2(m_session->restartSoundServer(&error), qPrintable(error));
        bool heard = false;
        for (int i = 0; i < 20 && !heard; ++i) {
            const qint64 mark = m_session->soundMark();
            stepBetweenFirstTwo();
            if (QTest::currentTestFailed())
                return;
            heard = !m_session->soundsUpToNow(mark).isEmpty();
        }
        QVERIFY2(heard, "no word within 20 steps after the server came back");
        const qint64 mark = m_session->soundMark();
        stepBetweenFirstTwo();
        if (QTest::currentTestFailed())
            return;
        verifyWholeWord(mark, m_item);
    }

private slots:
    void soundRestsAndComesBack_data()
    {
        QTest::addColumn<Daemon>("daemon");
        QTest::addRow("PulseAudio") << Daemon::PulseAudio;
        QTest::addRow("PipeWire") << Daemon::PipeWire;
    }

    void soundRestsAndComesBack()
    {
        QFETCH(Daemon, daemon);
        m_session = std::make_unique<Session>(QSize(1024, 768), daemon);
        const auto end = qScopeGuard([this] { m_session.reset(); });
        QString error;
        QVERIFY2(m_session->start(&error), qPrintable(error));
        Session &s = *m_session;
        m_content = std::make_unique<ContentFolder>(s.scratch() + QStringLiteral("/Tessary"));
        m_content->fill({3, 3, 3, 3, 3});
        for (int item = 1; item <= 3; ++item)
            m_content->category(category)[item - 1].toneMs = item == 3 ? longWordMs : wordMs;
        QVERIFY2(m_content->write(&error), qPrintable(error));
        QVERIFY2(s.launch(*m_content, &error), qPrintable(error));
        const DesktopWindow menu = s.openMenu(&error);
        QVERIFY2(!menu.isNull(), qPrintable(error));

        // The device opened at the splash; on the menu, with nothing to say, it goes. Learn's
        // first word then still plays in full, and so does the next after another rest.
        QVERIFY2(waitForRest(), "the program's stream stayed on the server");
        qint64 mark = s.soundMark();
        s.click(menu, Places::menuLearn(category));
        m_learn = s.waitFor(Screen::Learn);
        QVERIFY2(!m_learn.isNull(), qPrintable(s.describeWindows()));
        QVERIFY(s.waitIdle(m_learn));
        m_item = 1;
        verifyWholeWord(mark, 1);
        QVERIFY2(waitForRest(), "the program's stream stayed on the server");
        mark = s.soundMark();
        step(Places::learnNext, 2);
        verifyWholeWord(mark, 2);

        // Killed between words: the next step is silent but goes on at once.
        s.soundServer().kill();
        step(Places::learnBack, 1);
        verifyWordsComeBack();
        if (QTest::currentTestFailed())
            return;

        // Killed during item 3's long word: the step ends with the cut word.
        if (m_item == 1)
            step(Places::learnNext, 2);
        mark = s.soundMark();
        s.click(m_learn, Places::learnNext);
        QVERIFY2(waitUntil([&] { return !s.sounds(mark).isEmpty(); }, Session::patience),
                 "item 3's word never started");
        s.soundServer().kill();
        QVERIFY(s.waitIdle(m_learn));
        QCOMPARE(s.itemShown(m_learn, Places::learnPicture, category), 3);
        step(Places::learnBack, 2);
        verifyWordsComeBack();
        if (QTest::currentTestFailed())
            return;

        // Said once for each loss, and nothing else went wrong.
        const QString output = s.programOutput();
        const QStringList lines =
            output.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^Tessary: ")));
        QVERIFY2(lines.count(QStringLiteral("Tessary: sound device lost; running silently until it is back")) == 2
                     && lines.count(QStringLiteral("Tessary: sound through pulseaudio")) == 3 && lines.size() == 5,
                 qPrintable(output));
    }
};

QTEST_GUILESS_MAIN(SoundDeviceTest)
#include "SoundDeviceTest.moc"
