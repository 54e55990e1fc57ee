#include "ContentFolder.h"
#include "E2eTest.h"
#include "Places.h"
#include "ScreenText.h"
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

    // The item whose word the window shows, read from the screen: the word nearest to what the
    // reader makes of it, 0 when two are as near.
    int itemOfWordShown()
    {
        QString error;
        const QImage word = m_session->desktop().grab(Places::matchWord.translated(m_match.client.topLeft()));
        const QString text = ScreenText::read(word, &error);
        int best = 0;
        int bestDistance = 1000;
        bool tie = false;
        for (int i = 1; i <= int(m_content->category(k).size()); ++i) {
            const int distance = ScreenText::distance(text, m_content->item(k, i).word);
            tie = distance == bestDistance || (tie && distance > bestDistance);
            if (distance < bestDistance) {
                best = i;
                bestDistance = distance;
                tie = false;
            }
        }
        return tie ? 0 : best;
    }

    // How much of the picture's middle the sign covers in white, its disc: the tick and the
    // cross are told apart by where the disc's middle is dark (the cross crosses there).
    bool crossInMiddle(int position)
    {
        const QRect picture = Places::matchPicture(position);
        const QImage shot = m_session->desktop().grab(picture.translated(m_match.client.topLeft()));
        const QRgb middle = shot.pixel(shot.rect().center());
        return qGray(middle) < 128;
    }

    bool discOn(int position)
    {
        const QRect picture = Places::matchPicture(position);
        // Left of the middle, within the disc, clear of either sign's strokes.
        return Places::shows(m_session->colourAt(m_match, picture.center() + QPoint(-picture.width() / 4 + 4, -picture.width() / 6)),
                             0xffffffff);
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(setUp(&error, {3, 3, 4, 3, 3}), qPrintable(error));
    }

    void signs_data()
    {
        QTest::addColumn<bool>("soundOn");
        QTest::addRow("sound off") << false;
        QTest::addRow("sound on") << true;
    }

    void signs()
    {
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
        if (!soundOn) {
            s.click(m_match, Places::matchSound);
            QVERIFY(s.waitIdle(m_match));
        }
        for (int p = 1; p <= 3; ++p)
            QVERIFY2(!Places::shows(band(p), Places::rightSign) && !Places::shows(band(p), Places::wrongSign),
                     "a sign before any answer");

        // Right, then wrong.
        for (const bool right : {true, false}) {
            // The word said, or with sound off the word shown, names the wanted item.
            int wanted = 0;
            if (soundOn) {
                s.waitForSounds(mark, right ? 1 : 2);
                QVERIFY(s.waitIdle(m_match));
                wanted = m_content->itemOfTone(k, heardSince(mark).last().hz);
            } else {
                QVERIFY(s.waitIdle(m_match));
                wanted = itemOfWordShown();
            }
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
            // The shape says it without colour: a white disc, crossed in its middle for wrong.
            QVERIFY(discOn(chosen));
            QCOMPARE(crossInMiddle(chosen), !right);
            // Still there well into its 0.6 s (a slower machine only makes it longer).
            QTest::qWait(int(std::max<qint64>(0, seen + 350 - sinceClick.elapsed())));
            QVERIFY2(Places::shows(band(chosen), sign), "the sign went too soon");
            // Then the next try, unmarked; with sound on, after the cue and before the word.
            QVERIFY2(waitUntil([&] { return !Places::shows(band(chosen), sign); }, Session::patience), "the sign never went");
            QVERIFY(sinceClick.elapsed() >= 600);
            QVERIFY(s.waitIdle(m_match));
            const QList<int> heard = ToneDetector::tonesOf(heardSince(mark));
            if (soundOn)
                QVERIFY2(!heard.isEmpty() && heard.first() == (right ? ContentFolder::dingHz : ContentFolder::boingHz),
                         qPrintable(s.describe(heardSince(mark))));
            else
                QCOMPARE(heard, QList<int>{});
            QCOMPARE(s.find(Screen::Match).id, m_match.id);
        }
    }
};

QTEST_GUILESS_MAIN(AnswerCueTest)
#include "AnswerCueTest.moc"
