#include "ContentFolder.h"
#include "Places.h"
#include "Session.h"
#include "Wait.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

// A desktop whose sound server has no output: the machine's one output is unplugged, or the
// session's server has not found its card yet. The program runs silently, as with no sound
// system at all, and its words come once an output appears; the recorder says there is no
// microphone and goes on. (A PulseAudio server with an output always has an input too, that
// output's monitor, so a server without inputs alone cannot be made.)
class NoSoundDeviceTest : public QObject
{
    Q_OBJECT

private:
    static constexpr int category = 1;

    std::unique_ptr<Session> m_session;
    std::unique_ptr<ContentFolder> m_content;

    void startWithoutDevices(bool keepAnInput)
    {
        m_session = std::make_unique<Session>();
        QString error;
        QVERIFY2(m_session->start(&error), qPrintable(error));
        m_content = std::make_unique<ContentFolder>(m_session->scratch() + QStringLiteral("/Tessary"));
        m_content->fill({3, 3, 3, 3, 3});
        QVERIFY2(m_content->write(&error), qPrintable(error));
        QVERIFY2(m_session->dropSoundDevices(keepAnInput, &error), qPrintable(error));
    }

    // The lines the program wrote that begin with `prefix`.
    QStringList linesOf(const QString &prefix)
    {
        const QString output = m_session->programOutput();
        return output.split(QLatin1Char('\n'))
            .filter(QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(prefix)));
    }

    static void addRows()
    {
        QTest::addColumn<bool>("keepAnInput");
        QTest::addRow("no devices") << false;
        QTest::addRow("an input only") << true;
    }

private slots:
    void cleanup()
    {
        m_session.reset();
        m_content.reset();
    }

    void programRunsSilentlyThenSpeaks_data() { addRows(); }
    void programRunsSilentlyThenSpeaks()
    {
        QFETCH(bool, keepAnInput);
        startWithoutDevices(keepAnInput);
        if (QTest::currentTestFailed())
            return;
        Session &s = *m_session;
        QString error;
        QVERIFY2(s.launch(*m_content, &error), qPrintable(error));
        const DesktopWindow menu = s.openMenu(&error);
        QVERIFY2(!menu.isNull(), qPrintable(error + QStringLiteral("; it said: ") + s.programOutput()));
        QVERIFY2(waitUntil([&] { return !linesOf(QStringLiteral("Tessary: ")).isEmpty(); }, Session::patience),
                 "the program never said how it plays sound");
        QCOMPARE(linesOf(QStringLiteral("Tessary: ")),
                 QStringList{QStringLiteral("Tessary: no sound device; running silently")});

        // The output is plugged in. The program tries the device again when it has something to
        // say, at most once a second: within a few steps in Learn its words are heard.
        QVERIFY2(s.soundDevicesBack(&error), qPrintable(error));
        s.click(menu, Places::menuLearn(category));
        const DesktopWindow learn = s.waitFor(Screen::Learn);
        QVERIFY2(!learn.isNull(), qPrintable(s.describeWindows() + s.programOutput()));
        QVERIFY(s.waitIdle(learn));
        QList<ToneDetector::Burst> heard;
        for (int step = 0; step < 10 && heard.isEmpty(); ++step) {
            const qint64 mark = s.soundMark();
            const int item = step % 2 == 0 ? 2 : 1;
            s.click(learn, item == 2 ? Places::learnNext : Places::learnBack);
            QVERIFY(waitUntil([&] { return s.itemShown(learn, Places::learnPicture, category) == item; },
                              Session::patience));
            QVERIFY(s.waitIdle(learn));
            heard = s.soundsUpToNow(mark);
            if (!heard.isEmpty())
                QVERIFY2(ToneDetector::tonesOf(heard) == QList<int>{m_content->item(category, item).toneHz},
                         qPrintable(QStringLiteral("item %1; heard: %2").arg(item).arg(s.describe(heard))));
        }
        QVERIFY2(!heard.isEmpty(), qPrintable(QStringLiteral("no word in ten steps; it said: ") + s.programOutput()));
        QVERIFY(s.isRunning());
        QCOMPARE(linesOf(QStringLiteral("Tessary: ")),
                 (QStringList{QStringLiteral("Tessary: no sound device; running silently"),
                              QStringLiteral("Tessary: sound through pulseaudio")}));
    }

    void recorderSaysNoMicrophone_data() { addRows(); }
    void recorderSaysNoMicrophone()
    {
        QFETCH(bool, keepAnInput);
        startWithoutDevices(keepAnInput);
        if (QTest::currentTestFailed())
            return;
        Session &s = *m_session;
        QString error;
        QVERIFY(QFile::copy(qEnvironmentVariable("TESSARY_PROGRAM_DIR") + QStringLiteral("/tessary-record"),
                            m_content->path() + QStringLiteral("/tessary-record")));
        QVERIFY2(s.launch(*m_content, &error, QStringLiteral("tessary-record")), qPrintable(error));
        const DesktopWindow box = s.waitFor(Screen::Box);
        QVERIFY2(!box.isNull(), qPrintable(s.describeWindows() + QStringLiteral("; it said: ") + s.programOutput()));
        const QString text = s.readText(box, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QString unread = s.unreadable(box, text, {QStringLiteral("No microphone was found")});
        QVERIFY2(unread.isEmpty(), qPrintable(unread));
        QVERIFY2(!linesOf(QStringLiteral("tessary-record: No microphone was found")).isEmpty(),
                 qPrintable(s.programOutput()));
        s.answer(box);
        QVERIFY(s.waitGone(Screen::Box));
        QVERIFY2(s.isRunning(), qPrintable(s.programOutput()));
    }
};

QTEST_GUILESS_MAIN(NoSoundDeviceTest)
#include "NoSoundDeviceTest.moc"
