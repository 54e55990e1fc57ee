#include "ContentFolder.h"
#include "E2eTest.h"
#include "Places.h"
#include "Session.h"
#include "Wait.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTest>

// The sign after a Match answer, for a child who cannot hear the cue: the chosen picture framed
// green with a tick when it is right, red with a cross when it is wrong (and the right one
// green), for at least 0.6 s with sound off and while the cue sounds with it on; then the next
// try, unmarked. Colours and shapes are read from the screen.
class AnswerCueTest : public E2eTest
{
    Q_OBJECT

private:
    static constexpr int k = 3;
    DesktopWindow m_match;

    QRgb band(int position) { return m_session->colourAt(m_match, Places::bandOf(Places::matchPicture(position))); }

    QList<ToneDetector::Burst> heardSince(qint64 mark)
    {
        return ToneDetector::joinSplit(m_session->soundsUpToNow(mark), SinkRecorder::rate / 8);
    }

    // Where the picture of an item is, 0 when it is not on show.
    int positionOf(int item)
    {
        for (int p = 1; p <= 3; ++p)
            if (m_session->itemShown(m_match, Places::matchPicture(p), k) == item)
                return p;
        return 0;
    }

    // Where the white disc of the sign lies: below the middle of the picture, clear of either
    // sign's strokes.
    bool discOn(int position)
    {
        const QRect picture = Places::matchPicture(position);
        return Places::shows(m_session->colourAt(m_match, picture.center() + QPoint(0, 30)), 0xffffffff);
    }

    // The cross's upper left arm crosses this point; the tick leaves it white.
    bool crossOn(int position)
    {
        const QRect picture = Places::matchPicture(position);
        return qGray(m_session->colourAt(m_match, picture.center() + QPoint(-12, -12))) < 128;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(setUp(&error, {3, 3, 4, 3, 3}), qPrintable(error));
    }

    void signs_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("soundOn");
        QTest::addRow("right, sound off") << true << false;
        QTest::addRow("wrong, sound off") << false << false;
        QTest::addRow("right, sound on") << true << true;
        QTest::addRow("wrong, sound on") << false << true;
    }

    void signs()
    {
        QFETCH(bool, right);
        QFETCH(bool, soundOn);
        Session &s = *m_session;
        QString error;
        QVERIFY2(s.launch(*m_content, &error), qPrintable(error));
        const DesktopWindow menu = s.openMenu(&error);
        QVERIFY2(!menu.isNull(), qPrintable(error));
        qint64 mark = s.soundMark();
        s.click(menu, Places::menuMatch(k));
        m_match = s.waitSettled(Screen::Match);
        QVERIFY2(!m_match.isNull(), qPrintable(s.describeWindows()));
        // The first word names the wanted item; then, for a silent game, sound goes off.
        s.waitForSounds(mark, 1);
        QVERIFY(s.waitIdle(m_match));
        const int wanted = m_content->itemOfTone(k, heardSince(mark).last().hz);
        if (!soundOn) {
            s.click(m_match, Places::matchSound);
            QVERIFY(s.waitIdle(m_match));
        }
        for (int p = 1; p <= 3; ++p)
            QVERIFY2(!Places::shows(band(p), Places::rightSign) && !Places::shows(band(p), Places::wrongSign),
                     "a sign before any answer");

        const int position = positionOf(wanted);
        QVERIFY2(position != 0, qPrintable(QStringLiteral("item %1 is not on show").arg(wanted)));
        const int chosen = right ? position : position % 3 + 1;
        mark = s.soundMark();
        s.click(m_match, Places::matchPicture(chosen));
        QElapsedTimer sinceClick;
        sinceClick.start();
        const QRgb sign = right ? Places::rightSign : Places::wrongSign;
        QVERIFY2(waitUntil([&] { return Places::shows(band(chosen), sign); }, 5000, 5),
                 qPrintable(QStringLiteral("no %1 sign on picture %2").arg(right ? "right" : "wrong").arg(chosen)));
        const qint64 seen = sinceClick.elapsed();
        s.snapshot(QStringLiteral("cue-%1-%2").arg(right ? "right" : "wrong", soundOn ? "sound" : "silent"));
        // The right picture is green either way; the third picture has no sign.
        QVERIFY(Places::shows(band(position), Places::rightSign));
        for (int p = 1; p <= 3; ++p)
            if (p != chosen && p != position)
                QVERIFY(!Places::shows(band(p), Places::rightSign) && !Places::shows(band(p), Places::wrongSign));
        // The shape says it without colour: a white disc, with a cross for wrong, a tick for right.
        QVERIFY(discOn(chosen));
        QCOMPARE(crossOn(chosen), !right);
        if (!right)
            QVERIFY(discOn(position) && !crossOn(position));
        // Still there well into its 0.6 s (a slower machine only makes it longer).
        QTest::qWait(int(std::max<qint64>(0, seen + 350 - sinceClick.elapsed())));
        QVERIFY2(Places::shows(band(chosen), sign), "the sign went too soon");
        // Then the next try, unmarked; with sound on, the cue was heard, then the next word.
        QVERIFY2(waitUntil([&] { return !Places::shows(band(chosen), sign); }, Session::patience),
                 "the sign never went");
        QVERIFY(sinceClick.elapsed() >= 600);
        if (soundOn)
            s.waitForSounds(mark, 2);
        QVERIFY(s.waitIdle(m_match));
        const QList<ToneDetector::Burst> heard = heardSince(mark);
        if (soundOn)
            QVERIFY2(heard.size() == 2 && heard.first().hz == (right ? ContentFolder::dingHz : ContentFolder::boingHz),
                     qPrintable(s.describe(heard)));
        else
            QVERIFY2(heard.isEmpty(), qPrintable(s.describe(heard)));
        for (int p = 1; p <= 3; ++p)
            QVERIFY(!Places::shows(band(p), Places::rightSign) && !Places::shows(band(p), Places::wrongSign));
        QCOMPARE(s.find(Screen::Match).id, m_match.id);
    }
};

QTEST_GUILESS_MAIN(AnswerCueTest)
#include "AnswerCueTest.moc"
