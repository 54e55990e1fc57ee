#include "ContentFolder.h"
#include "E2eTest.h"
#include "Places.h"
#include "ScreenText.h"
#include "Session.h"
#include "Wait.h"

#include <QRegularExpression>
#include <QTest>

// A child who plays with the keyboard alone: from the splash through the menu, a walk through
// Learn and a whole Match Game, pressing only keys, and always seeing where the focus is.
class KeyboardTest : public E2eTest
{
    Q_OBJECT

private:
    // What was heard since the mark, a word that a busy server split in two taken as one.
    QList<ToneDetector::Burst> heardSince(qint64 mark)
    {
        return ToneDetector::joinSplit(m_session->soundsUpToNow(mark), SinkRecorder::rate / 8);
    }

    // Whether the focus ring shows around a button or a picture box.
    bool ringOn(const DesktopWindow &window, const QRect &control)
    {
        return Places::shows(m_session->colourAt(window, Places::focusRingOf(control)), Places::focusRing);
    }

    bool waitForRing(const DesktopWindow &window, const QRect &control)
    {
        return waitUntil([&] { return ringOn(window, control); }, Session::patience);
    }

    // The program from its splash to its menu by a key, long before the splash's five seconds.
    DesktopWindow menuByKey(const char *key, const QStringList &arguments = {})
    {
        Session &s = *m_session;
        QString error;
        if (!s.launch(*m_content, &error, {}, {}, arguments)) {
            qWarning("%s", qPrintable(error));
            return {};
        }
        const DesktopWindow splash = s.waitFor(Screen::Splash);
        if (splash.isNull() || !s.waitIdle(splash))
            return {};
        QElapsedTimer sincePress;
        sincePress.start();
        s.pressKey(key);
        const DesktopWindow menu = s.waitSettled(Screen::Menu);
        if (menu.isNull() || !s.waitGone(Screen::Splash) || sincePress.elapsed() > 4000) {
            qWarning("no menu soon after %s: %s", key, qPrintable(s.describeWindows()));
            return {};
        }
        return menu;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(setUp(&error, {3, 4, 3, 3, 3}), qPrintable(error));
    }

    // The splash goes on at Space, Enter or Escape; the menu comes up with a ring on Learn Foods,
    // and the arrows move it as the buttons stand.
    void splashAndMenu_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addRow("space") << "space";
        QTest::addRow("Enter") << "Return";
        QTest::addRow("Escape") << "Escape";
    }

    void splashAndMenu()
    {
        QFETCH(QString, key);
        Session &s = *m_session;
        const DesktopWindow menu = menuByKey(qPrintable(key));
        QVERIFY(!menu.isNull());
        QVERIFY2(waitForRing(menu, Places::menuLearn(1)), "no focus ring on Learn Foods");
        s.snapshot(QStringLiteral("keys-menu"));
        // Down a column, across a row, and nowhere past the edges.
        const struct
        {
            const char *key;
            QRect lands;
        } moves[] = {{"Down", Places::menuLearn(2)},  {"Down", Places::menuLearn(3)}, {"Right", Places::menuMatch(3)},
                     {"Right", Places::menuMatch(3)}, {"Up", Places::menuMatch(2)},   {"Left", Places::menuLearn(2)},
                     {"Left", Places::menuLearn(2)},  {"Up", Places::menuLearn(1)},   {"Up", Places::menuLearn(1)}};
        for (const auto &move : moves) {
            s.pressKey(move.key);
            QVERIFY2(waitForRing(menu, move.lands), move.key);
        }
        QVERIFY(!ringOn(menu, Places::menuLearn(2)));
    }

    // Learn by keys: Enter on Learn Foods, Right and Left step (not past either end), S switches
    // the sound, Escape goes back to the menu.
    void learnWalk()
    {
        Session &s = *m_session;
        const DesktopWindow menu = menuByKey("Return");
        QVERIFY(!menu.isNull());
        constexpr int k = 1;
        const auto tone = [&](int item) { return m_content->item(k, item).toneHz; };
        qint64 mark = s.soundMark();
        s.pressKey("Return");
        const DesktopWindow learn = s.waitSettled(Screen::Learn);
        QVERIFY2(!learn.isNull(), qPrintable(s.describeWindows()));
        // The window opens with the focus, seen, on its picture.
        QVERIFY2(waitForRing(learn, Places::learnPicture), "no focus ring on the picture");
        QCOMPARE(s.itemShown(learn, Places::learnPicture, k), 1);
        QCOMPARE(ToneDetector::tonesOf(heardSince(mark)), QList<int>{tone(1)});

        const struct
        {
            const char *key;
            int item;
            QList<int> heard;
        } steps[] = {{"Left", 1, {}},         {"Right", 2, {tone(2)}},
                     {"Right", 3, {tone(3)}}, {"Right", 3, {}},
                     {"Left", 2, {tone(2)}},  {"s", 2, {}},
                     {"Left", 1, {}},         {"s", 1, {}},
                     {"Right", 2, {tone(2)}}};
        for (const auto &step : steps) {
            mark = s.soundMark();
            s.pressKey(step.key);
            if (!step.heard.isEmpty())
                s.waitForSounds(mark, int(step.heard.size()));
            QVERIFY(s.waitIdle(learn));
            QVERIFY2(
                waitUntil([&] { return s.itemShown(learn, Places::learnPicture, k) == step.item; }, Session::patience),
                qPrintable(QStringLiteral("%1 did not lead to item %2").arg(step.key).arg(step.item)));
            const QList<ToneDetector::Burst> heard = heardSince(mark);
            QVERIFY2(ToneDetector::tonesOf(heard) == step.heard,
                     qPrintable(QStringLiteral("%1: %2").arg(step.key, s.describe(heard))));
        }
        s.snapshot(QStringLiteral("keys-learn"));
        s.pressKey("Escape");
        QVERIFY2(!s.waitFor(Screen::Menu).isNull(), qPrintable(s.describeWindows()));
        QVERIFY2(s.waitGone(Screen::Learn), qPrintable(s.describeWindows()));
    }

    // The Match Game of the first category, opened by keys from the splash; not waited for when
    // `settled` is false.
    DesktopWindow firstMatchByKeys(bool settled = true)
    {
        Session &s = *m_session;
        const DesktopWindow menu = menuByKey("Return");
        if (menu.isNull())
            return {};
        s.pressKey("Right");
        if (!waitForRing(menu, Places::menuMatch(1)))
            return {};
        s.pressKey("Return");
        const DesktopWindow match = settled ? s.waitSettled(Screen::Match) : s.waitFor(Screen::Match);
        if (match.isNull())
            qWarning("%s", qPrintable(s.describeWindows()));
        return match;
    }

    // A whole game by keys: odd tries by 1, 2 or 3, even tries by moving the focus with the
    // arrows onto the picture and pressing Enter (or Space); some answers wrong on purpose.
    void matchGame()
    {
        Session &s = *m_session;
        const DesktopWindow menu = menuByKey("Return");
        QVERIFY(!menu.isNull());
        constexpr int k = 2;
        s.pressKey("Down");
        s.pressKey("Right");
        QVERIFY(waitForRing(menu, Places::menuMatch(k)));
        qint64 mark = s.soundMark();
        s.pressKey("Return");
        const DesktopWindow match = s.waitSettled(Screen::Match);
        QVERIFY2(!match.isNull(), qPrintable(s.describeWindows()));
        QVERIFY2(waitForRing(match, Places::matchPicture(1)),
                 "the game does not open with the focus on the first picture");

        int focus = 1; // the picture with the focus: answers leave it there
        int expectedScore = 0;
        QList<int> expectedSounds;
        for (int attempt = 1; attempt <= 10; ++attempt) {
            const int count = int(expectedSounds.size()) + 1;
            s.waitForSounds(mark, count);
            QVERIFY(s.waitIdle(match));
            const QList<ToneDetector::Burst> heard = heardSince(mark);
            QVERIFY2(heard.size() == count && ToneDetector::tonesOf(heard).mid(0, count - 1) == expectedSounds,
                     qPrintable(QStringLiteral("try %1: %2").arg(attempt).arg(s.describe(heard))));
            const int wanted = m_content->itemOfTone(k, heard.last().hz);
            int position = 0;
            for (int p = 1; p <= 3; ++p)
                if (s.itemShown(match, Places::matchPicture(p), k) == wanted)
                    position = p;
            QVERIFY2(position != 0,
                     qPrintable(QStringLiteral("try %1: item %2 is not on show").arg(attempt).arg(wanted)));
            const bool right = attempt != 4 && attempt != 7;
            const int answer = right ? position : position % 3 + 1;
            expectedScore += right ? 1 : 0;
            expectedSounds = {right ? ContentFolder::dingHz : ContentFolder::boingHz};
            if (attempt % 2 == 1) {
                mark = s.soundMark();
                s.pressKey(QByteArray::number(answer).constData());
                continue;
            }
            // One key at a time, each seen to move the ring: two presses in the same instant
            // look to the toolkit like a key held down, which counts once.
            while (focus != answer) {
                const bool toTheRight = focus < answer;
                s.pressKey(toTheRight ? "Right" : "Left");
                focus += toTheRight ? 1 : -1;
                QVERIFY2(waitForRing(match, Places::matchPicture(focus)),
                         qPrintable(QStringLiteral("try %1").arg(attempt)));
            }
            if (attempt == 2)
                s.snapshot(QStringLiteral("keys-match"));
            mark = s.soundMark();
            s.pressKey(attempt % 4 == 0 ? "space" : "Return");
        }
        const DesktopWindow box = s.waitFor(Screen::Box);
        QVERIFY2(!box.isNull(), qPrintable(s.describeWindows()));
        QString error;
        const QString text = s.readText(box, &error, 1);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QRegularExpressionMatch score = QRegularExpression(QStringLiteral("SCORED\\W*(\\d+)\\s*/\\s*10"),
                                                                 QRegularExpression::CaseInsensitiveOption)
                                                  .match(text);
        QVERIFY2(score.hasMatch(), qPrintable(text));
        QCOMPARE(score.captured(1).toInt(), expectedScore);
        s.answer(box);
        QVERIFY2(!s.waitFor(Screen::Menu).isNull(), qPrintable(s.describeWindows()));
    }

    // Tab and Shift+Tab go as a reader reads, row by row and left to right: on the splash from
    // Begin through the pictures; in the menu from Exit through each category's Learn and Match
    // Game, passing the pictures by. Back from a game, the focus is on the button that opened it.
    void tabFollowsTheLayout()
    {
        Session &s = *m_session;
        QString error;
        QVERIFY2(s.launch(*m_content, &error), qPrintable(error));
        const DesktopWindow splash = s.waitFor(Screen::Splash);
        QVERIFY2(!splash.isNull() && s.waitIdle(splash), qPrintable(s.describeWindows()));
        QVERIFY2(waitForRing(splash, Places::splashBegin), "the splash does not open with the focus on Begin");
        for (int picture = 1; picture <= 3; ++picture) {
            s.pressKey("Tab");
            QVERIFY2(waitForRing(splash, Places::splashPicture(picture)), qPrintable(QString::number(picture)));
        }
        s.pressKey("Tab");
        QVERIFY(waitForRing(splash, Places::splashBegin));
        s.pressKey("Return");
        const DesktopWindow menu = s.waitSettled(Screen::Menu);
        QVERIFY2(!menu.isNull(), qPrintable(s.describeWindows()));
        QVERIFY(waitForRing(menu, Places::menuLearn(1)));
        for (int k = 1; k <= 5; ++k) {
            if (k > 1) {
                s.pressKey("Tab");
                QVERIFY2(waitForRing(menu, Places::menuLearn(k)), qPrintable(QStringLiteral("Learn %1").arg(k)));
            }
            s.pressKey("Tab");
            QVERIFY2(waitForRing(menu, Places::menuMatch(k)), qPrintable(QStringLiteral("Match Game %1").arg(k)));
        }
        s.pressKey("Tab");
        QVERIFY2(waitForRing(menu, Places::menuExit), "Tab from the last button does not go round to Exit");
        s.pressKey("Shift_L", "Tab");
        QVERIFY(waitForRing(menu, Places::menuMatch(5)));
        s.pressKey("Shift_L", "Tab");
        QVERIFY(waitForRing(menu, Places::menuLearn(5)));
        s.pressKey("Return");
        const DesktopWindow learn = s.waitSettled(Screen::Learn);
        QVERIFY2(!learn.isNull(), qPrintable(s.describeWindows()));
        s.pressKey("Escape");
        QVERIFY2(!s.waitSettled(Screen::Menu).isNull(), qPrintable(s.describeWindows()));
        QVERIFY2(waitForRing(menu, Places::menuLearn(5)), "back from Learn, the focus is not on the button used");
        s.endProgram();
    }

    // A key held down is one press: "2" held three seconds answers one try.
    void heldKeyAnswersOnce()
    {
        Session &s = *m_session;
        qint64 mark = s.soundMark();
        const DesktopWindow match = firstMatchByKeys();
        QVERIFY(!match.isNull());
        s.waitForSounds(mark, 1);
        QVERIFY(s.waitIdle(match));
        for (const char *key : {"2", "space"}) {
            mark = s.soundMark();
            s.holdKey(key, 3000);
            // The answer's cue and the next word, and nothing more.
            s.waitForSounds(mark, 2);
            QVERIFY(s.waitIdle(match));
            QTest::qWait(1000);
            const QList<ToneDetector::Burst> heard = heardSince(mark);
            QVERIFY2(heard.size() == 2, qPrintable(QStringLiteral("%1 held: %2").arg(key, s.describe(heard))));
        }
        s.endProgram();
    }

    // The first key a child bangs, right after the game comes up, answers with the first picture
    // and never ends the game.
    void spaceRightAfterTheGameOpens()
    {
        Session &s = *m_session;
        const DesktopWindow match = firstMatchByKeys(false);
        QVERIFY(!match.isNull());
        const qint64 mark = s.soundMark();
        s.pressKey("space");
        const QList<ToneDetector::Burst> heard = s.waitForSounds(mark, 2);
        QVERIFY(s.waitIdle(match));
        const QList<int> tones = ToneDetector::tonesOf(heardSince(mark));
        QVERIFY2(!tones.isEmpty()
                     && (tones.first() == ContentFolder::dingHz || tones.first() == ContentFolder::boingHz),
                 qPrintable(s.describe(heard)));
        QVERIFY2(!s.find(Screen::Match).isNull() && s.find(Screen::Menu).isNull(), qPrintable(s.describeWindows()));
    }
};

QTEST_GUILESS_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
