#include "ContentFolder.h"
#include "E2eTest.h"
#include "Places.h"
#include "Session.h"
#include "Wait.h"

#include <QElapsedTimer>
#include <QTest>

// A child walks through a category in Learn: each step shows the item's picture and says its
// word, and a click on the word says it again; Sound On/Off silences the words; clicks made while
// a word is being said are dropped.
class LearnWalkTest : public E2eTest
{
    Q_OBJECT

private:
    static constexpr int category = 1;
    static constexpr int longWordMs = 2000; // item 2's word: long enough to click into

    DesktopWindow m_learn;

    int tone(int item) const { return m_content->item(category, item).toneHz; }

    // Waits until the Learn window shows `item`; false when it shows anything else till the end.
    bool waitForItem(int item)
    {
        return waitUntil([&] { return m_session->itemShown(m_learn, Places::learnPicture, category) == item; },
                         Session::patience);
    }

    // One click on a Learn button: afterwards `item` is on show and exactly the words `heard`
    // were said since the click.
    void step(const QRect &button, int item, const QList<int> &heard)
    {
        Session &s = *m_session;
        const qint64 mark = s.soundMark();
        s.click(m_learn, button);
        QVERIFY2(waitForItem(item),
                 qPrintable(QStringLiteral("item %1 never showed; %2").arg(item).arg(s.describeWindows())));
        if (!heard.isEmpty())
            s.waitForSounds(mark, int(heard.size()));
        QVERIFY(s.waitIdle(m_learn));
        const QList<ToneDetector::Burst> bursts = s.soundsUpToNow(mark);
        QVERIFY2(ToneDetector::tonesOf(bursts) == heard, qPrintable(s.describe(bursts)));
        QCOMPARE(s.itemShown(m_learn, Places::learnPicture, category), item);
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(setUp(&error, {3, 3, 3, 3, 3},
                       [](ContentFolder &content) {
                           // Item 1's word is long enough to be on record before the window that said it shows.
                           content.category(category)[0].toneMs = 500;
                           content.category(category)[1].toneMs = longWordMs;
                       }),
                 qPrintable(error));
    }

    void walkThroughACategory()
    {
        Session &s = *m_session;
        QString error;
        QVERIFY2(s.launch(*m_content, &error), qPrintable(error));
        const DesktopWindow menu = s.openMenu(&error);
        QVERIFY2(!menu.isNull(), qPrintable(error));

        // Learn says the first word while the menu is still up, and comes up after it: the
        // word is half a second long, and heard well before it ends.
        qint64 mark = s.soundMark();
        s.click(menu, Places::menuLearn(category));
        QVERIFY2(waitUntil([&] { return !s.sounds(mark).isEmpty(); }, Session::patience), "no word was said");
        QVERIFY2(!s.find(Screen::Menu).isNull() && s.find(Screen::Learn).isNull(),
                 qPrintable(QStringLiteral("while the first word was said: ") + s.describeWindows()));
        m_learn = s.waitFor(Screen::Learn);
        QVERIFY2(!m_learn.isNull(), qPrintable(s.describeWindows()));
        QCOMPARE(m_learn.client.size(), Places::learnSize);
        QVERIFY2(s.waitGone(Screen::Menu), qPrintable(s.describeWindows()));
        QVERIFY2(waitForItem(1), qPrintable(s.describeWindows()));
        QVERIFY(s.waitIdle(m_learn));
        QList<ToneDetector::Burst> bursts = s.soundsUpToNow(mark);
        QVERIFY2(ToneDetector::tonesOf(bursts) == QList<int>{tone(1)}, qPrintable(s.describe(bursts)));
        s.snapshot(QStringLiteral("learn-item1"));

        // Back is disabled on the first item: nothing moves, nothing is said.
        step(Places::learnBack, 1, {});
        if (QTest::currentTestFailed())
            return;
        // A child who missed the word clicks on it and hears it again.
        step(Places::learnWord, 1, {tone(1)});
        if (QTest::currentTestFailed())
            return;
        step(Places::learnNext, 2, {tone(2)});
        if (QTest::currentTestFailed())
            return;
        step(Places::learnBack, 1, {tone(1)});
        if (QTest::currentTestFailed())
            return;

        // Sound off: the next step shows its picture in silence; on again, words are said.
        step(Places::learnSound, 1, {});
        if (QTest::currentTestFailed())
            return;
        step(Places::learnNext, 2, {});
        if (QTest::currentTestFailed())
            return;
        step(Places::learnSound, 2, {});
        if (QTest::currentTestFailed())
            return;
        step(Places::learnBack, 1, {tone(1)});
        if (QTest::currentTestFailed())
            return;

        // An impatient child: Next, then three more clicks on Next while item 2's long word is
        // being said. Only the first click counts.
        mark = s.soundMark();
        s.click(m_learn, Places::learnNext);
        QVERIFY(waitForItem(2)); // shown just before its word starts
        for (int i = 0; i < 3; ++i)
            s.click(m_learn, Places::learnNext);
        // The clicks reached the program while the word was still being said: the recording,
        // which lags the sink by far less than half a second, has not seen its end.
        const QList<ToneDetector::Burst> during = s.sounds(mark);
        QVERIFY2(during.isEmpty()
                     || (during.size() == 1 && during.first().hz == tone(2) && !during.first().finished
                         && during.first().seconds(SinkRecorder::rate) < (longWordMs - 500) / 1000.0),
                 qPrintable(QStringLiteral("the clicks came too late: ") + s.describe(during)));
        s.waitForSounds(mark, 1);
        QVERIFY(s.waitIdle(m_learn));
        bursts = s.soundsUpToNow(mark);
        QVERIFY2(ToneDetector::tonesOf(bursts) == QList<int>{tone(2)}, qPrintable(s.describe(bursts)));
        QCOMPARE(s.itemShown(m_learn, Places::learnPicture, category), 2);
        s.snapshot(QStringLiteral("learn-item2"));

        // The child is heard again once the word is over.
        step(Places::learnNext, 3, {tone(3)});
    }
};

QTEST_GUILESS_MAIN(LearnWalkTest)
#include "LearnWalkTest.moc"
