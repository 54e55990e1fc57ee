#include "ContentFolder.h"
#include "E2eTest.h"
#include "Places.h"
#include "Session.h"
#include "Wait.h"

#include <QElapsedTimer>
#include <QTest>

// A child who plays with switches: the choices of each window are highlighted in turn, and the
// switch (Space, Enter, or a click anywhere) picks the highlighted one. The highlight is read
// from the screen; the switch is pressed only when it is on the choice wanted.
class ScanningTest : public E2eTest
{
    Q_OBJECT

private:
    static constexpr int k = 2;

    bool highlighted(const DesktopWindow &window, const QRect &control)
    {
        return Places::shows(m_session->colourAt(window, Places::bandOf(control)), Places::highlight);
    }

    bool waitForHighlight(const DesktopWindow &window, const QRect &control, int timeoutMs = Session::patience)
    {
        return waitUntil([&] { return highlighted(window, control); }, timeoutMs, 10);
    }

    QList<ToneDetector::Burst> heardSince(qint64 mark)
    {
        return ToneDetector::joinSplit(m_session->soundsUpToNow(mark), SinkRecorder::rate / 8);
    }

    // Where the word just heard is shown, with the Match window settled after it.
    int wantedPosition(const DesktopWindow &match, qint64 mark, int sounds)
    {
        Session &s = *m_session;
        s.waitForSounds(mark, sounds);
        if (!s.waitIdle(match))
            return 0;
        const QList<ToneDetector::Burst> heard = heardSince(mark);
        if (heard.isEmpty())
            return 0;
        const int wanted = m_content->itemOfTone(k, heard.last().hz);
        for (int p = 1; p <= 3; ++p)
            if (s.itemShown(match, Places::matchPicture(p), k) == wanted)
                return p;
        return 0;
    }

    // The program started with these arguments, its menu's choice picked once the highlight is
    // on it, and the window it opens, settled.
    DesktopWindow pickFromMenu(const QStringList &arguments, const QRect &choice, Screen opens)
    {
        Session &s = *m_session;
        QString error;
        const DesktopWindow menu = s.launch(*m_content, &error, {}, {}, arguments) ? s.openMenu(&error)
                                                                                   : DesktopWindow{};
        if (menu.isNull() || !waitForHighlight(menu, choice)) {
            qWarning("no menu with its highlight on the choice: %s", qPrintable(error + s.describeWindows()));
            return {};
        }
        s.pressKey("space");
        const DesktopWindow window = s.waitSettled(opens);
        if (window.isNull())
            qWarning("%s", qPrintable(s.describeWindows()));
        return window;
    }

    // Three tries answered right, then Exit, each by `pick` once the highlight is on it.
    void playThreeTriesAndLeave(const DesktopWindow &match, qint64 mark, const std::function<void(const QRect &)> &pick)
    {
        Session &s = *m_session;
        int sounds = 1;
        for (int attempt = 1; attempt <= 3; ++attempt) {
            const int position = wantedPosition(match, mark, sounds);
            QVERIFY2(position != 0, qPrintable(QStringLiteral("try %1: %2").arg(attempt).arg(s.describeWindows())));
            // Every try starts with the highlight on the first picture.
            QVERIFY2(waitForHighlight(match, Places::matchPicture(1)),
                     qPrintable(QStringLiteral("try %1").arg(attempt)));
            mark = s.soundMark();
            pick(Places::matchPicture(position));
            if (QTest::currentTestFailed())
                return;
            // The right answer's cue, then the next word.
            const QList<ToneDetector::Burst> heard = s.waitForSounds(mark, 2);
            QVERIFY2(!heard.isEmpty() && heard.first().hz == ContentFolder::dingHz,
                     qPrintable(QStringLiteral("try %1: %2").arg(attempt).arg(s.describe(heard))));
            sounds = 2;
        }
        QVERIFY(s.waitIdle(match));
        pick(Places::matchExit);
        QVERIFY2(!s.waitFor(Screen::Menu).isNull(), qPrintable(s.describeWindows()));
        QVERIFY2(s.waitGone(Screen::Match), qPrintable(s.describeWindows()));
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(setUp(&error, {3, 5, 3, 3, 3}), qPrintable(error));
    }

    // One switch, half a second a step, kept for later starts: Space on the Match Game of the
    // second category, on the right pictures, on Exit; one try picked by a click on the word.
    void oneSwitch()
    {
        Session &s = *m_session;
        QString error;
        QVERIFY2(s.launch(*m_content, &error, {}, {}, {"--scan=0.5", "--keep"}), qPrintable(error));
        const DesktopWindow menu = s.openMenu(&error);
        QVERIFY2(!menu.isNull(), qPrintable(error));
        QVERIFY2(waitForHighlight(menu, Places::menuLearn(1)), "the menu's highlight does not start on Learn Foods");
        s.snapshot(QStringLiteral("scan-menu"));
        QVERIFY(waitForHighlight(menu, Places::menuMatch(k)));
        const qint64 mark = s.soundMark();
        s.pressKey("space");
        const DesktopWindow match = s.waitSettled(Screen::Match);
        QVERIFY2(!match.isNull(), qPrintable(s.describeWindows()));
        int picks = 0;
        playThreeTriesAndLeave(match, mark, [&](const QRect &choice) {
            QVERIFY2(waitForHighlight(match, choice), "the highlight never came to the choice");
            if (picks == 0)
                s.snapshot(QStringLiteral("scan-match"));
            // A click anywhere in the window is a switch too.
            if (picks++ == 1)
                s.click(match, Places::matchWord);
            else
                s.pressKey("space");
        });
    }

    // Two switches: Space moves the highlight, which never moves by itself, and Enter picks.
    void twoSwitches()
    {
        Session &s = *m_session;
        QString error;
        QVERIFY2(s.launch(*m_content, &error, {}, {}, {"--two-switches"}), qPrintable(error));
        const DesktopWindow menu = s.openMenu(&error);
        QVERIFY2(!menu.isNull(), qPrintable(error));
        QVERIFY(waitForHighlight(menu, Places::menuLearn(1)));
        QTest::qWait(1500); // three steps of the kept one-switch setting, which this run does not use
        QVERIFY2(highlighted(menu, Places::menuLearn(1)), "the highlight moved by itself");
        // Round the ten buttons and back to the first: Exit is not among the choices, so a child
        // on a switch never quits by chance.
        for (int press = 1; press <= 10; ++press) {
            const QRect next = press == 10 ? Places::menuLearn(1)
                : press % 2                ? Places::menuMatch((press + 1) / 2)
                                           : Places::menuLearn(press / 2 + 1);
            s.pressKey("space");
            QVERIFY2(waitForHighlight(menu, next), qPrintable(QStringLiteral("press %1").arg(press)));
            QVERIFY(!highlighted(menu, Places::menuExit));
        }
        // Learn Foods, Match Game Foods, Learn Kitchen, Match Game Kitchen; one press at a time,
        // each seen to move the highlight (two in the same instant look like a key held down).
        for (const QRect &next : {Places::menuMatch(1), Places::menuLearn(2), Places::menuMatch(k)}) {
            s.pressKey("space");
            QVERIFY(waitForHighlight(menu, next));
        }
        const qint64 mark = s.soundMark();
        s.pressKey("Return");
        const DesktopWindow match = s.waitSettled(Screen::Match);
        QVERIFY2(!match.isNull(), qPrintable(s.describeWindows()));
        playThreeTriesAndLeave(match, mark, [&](const QRect &choice) {
            // Pictures 1 to 3, then the word, Sound and Exit.
            const QList<QRect> choices{Places::matchPicture(1), Places::matchPicture(2), Places::matchPicture(3),
                                       Places::matchWord,       Places::matchSound,      Places::matchExit};
            for (qsizetype at = 1; at <= choices.indexOf(choice); ++at) {
                s.pressKey("space");
                QVERIFY2(waitForHighlight(match, choices.at(at)), "Space did not move the highlight on");
            }
            s.pressKey("Return");
        });
    }

    // A pick during a word is seen to be refused: the highlight is dimmed while the word is
    // said, lights up on the first choice once the program listens, and that choice has its
    // whole step time from then on. A switch held down picks once.
    void busyHighlightAndHeldSwitch()
    {
        Session &s = *m_session;
        const DesktopWindow learn = pickFromMenu({"--scan=1"}, Places::menuLearn(1), Screen::Learn);
        QVERIFY(!learn.isNull());
        // Back does not work on the first word: the scan starts on Next.
        QVERIFY(waitForHighlight(learn, Places::learnNext));
        s.pressKey("space");
        const bool dimmed = waitUntil(
            [&] {
                return Places::shows(s.colourAt(learn, Places::bandOf(Places::learnNext)), Places::dimmedHighlight);
            },
            2000, 5);
        QVERIFY2(dimmed, "the highlight was not dimmed while the word was said");
        s.snapshot(QStringLiteral("scan-busy"));
        QVERIFY2(waitForHighlight(learn, Places::learnBack), "the highlight did not come back on the first choice");
        QElapsedTimer lit;
        lit.start();
        QVERIFY(waitUntil([&] { return !highlighted(learn, Places::learnBack); }, 5000, 5));
        // (Watched from outside, the light may be seen a little late.)
        QVERIFY2(lit.elapsed() >= 750,
                 qPrintable(QStringLiteral("the first choice kept the highlight %1 ms of 1000").arg(lit.elapsed())));
        QCOMPARE(s.itemShown(learn, Places::learnPicture, 1), 2);

        // Held down for three seconds on Next: one step, one word.
        QVERIFY(waitForHighlight(learn, Places::learnNext));
        const qint64 mark = s.soundMark();
        s.holdKey("space", 3000);
        QVERIFY(s.waitIdle(learn));
        QTest::qWait(500);
        QCOMPARE(s.itemShown(learn, Places::learnPicture, 1), 3);
        QCOMPARE(s.soundsUpToNow(mark).size(), 1);

        // The word is a choice too: picked, it is said again.
        QVERIFY2(waitForHighlight(learn, Places::learnWord), "the highlight never came to the word");
        const qint64 again = s.soundMark();
        s.pressKey("space");
        const QList<ToneDetector::Burst> heard = s.waitForSounds(again, 1);
        QCOMPARE(ToneDetector::tonesOf(heard), QList<int>{m_content->item(1, 3).toneHz});
        QCOMPARE(s.itemShown(learn, Places::learnPicture, 1), 3);
        s.endProgram();
    }

    // The score message at the end of a game is one choice: a click anywhere in it closes it.
    void scoreMessageClosedByAClick()
    {
        Session &s = *m_session;
        const DesktopWindow match = pickFromMenu({"--scan=0.5"}, Places::menuMatch(1), Screen::Match);
        QVERIFY(!match.isNull());
        // Ten answers, each with the first picture as soon as the program listens.
        DesktopWindow box;
        for (int answer = 1; answer <= 10 && box.isNull(); ++answer) {
            QVERIFY2(waitForHighlight(match, Places::matchPicture(1)), qPrintable(QString::number(answer)));
            s.pressKey("space");
            QVERIFY(
                waitUntil([&] { return !highlighted(match, Places::matchPicture(1)) || !s.find(Screen::Box).isNull(); },
                          Session::patience, 5));
        }
        box = s.waitSettled(Screen::Box);
        QVERIFY2(!box.isNull(), qPrintable(s.describeWindows()));
        s.snapshot(QStringLiteral("scan-score"));
        s.click(box, QRect(QPoint(12, 12), QSize(4, 4)));
        QVERIFY2(s.waitGone(Screen::Box), "a click in the score message did not close it");
        QVERIFY2(!s.waitFor(Screen::Menu).isNull(), qPrintable(s.describeWindows()));
        s.endProgram();
    }

    // Started plainly, the program scans as the parent kept it.
    void keptForTheNextStart()
    {
        Session &s = *m_session;
        QString error;
        QVERIFY2(s.launch(*m_content, &error), qPrintable(error));
        const DesktopWindow menu = s.openMenu(&error);
        QVERIFY2(!menu.isNull(), qPrintable(error));
        QVERIFY(waitForHighlight(menu, Places::menuLearn(1)));
        QVERIFY2(waitForHighlight(menu, Places::menuMatch(1), 5000), "the kept one-switch scanning does not step");
        // --keep alone turns it off again for later starts.
        QVERIFY2(s.launch(*m_content, &error, {}, {}, {"--keep"}), qPrintable(error));
        QVERIFY2(!s.openMenu(&error).isNull(), qPrintable(error));
        QVERIFY2(s.launch(*m_content, &error), qPrintable(error));
        const DesktopWindow plain = s.openMenu(&error);
        QVERIFY2(!plain.isNull(), qPrintable(error));
        QVERIFY(s.waitIdle(plain));
        QTest::qWait(700);
        QVERIFY2(!highlighted(plain, Places::menuLearn(1)) && !highlighted(plain, Places::menuMatch(1)),
                 "still scanning after --keep without it");
    }
};

QTEST_GUILESS_MAIN(ScanningTest)
#include "ScanningTest.moc"
