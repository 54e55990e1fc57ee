#include "ContentFolder.h"
#include "E2eTest.h"
#include "Places.h"
#include "ScreenText.h"
#include "Session.h"
#include "Wait.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

// A whole Match Game of ten tries, played as a child who listens: the word's tone says which
// item is wanted, the pictures' colours say where it is. Some answers are right, some wrong;
// each is met by its cue, and the score box counts the right ones.
class MatchGameTest : public E2eTest
{
    Q_OBJECT

    // How many separate patches of the right answer's green the picture shows.
    static int greenDiscs(const QImage &shot)
    {
        std::vector<char> seen(std::size_t(shot.width() * shot.height()), 0);
        const auto green = [&](QPoint p) {
            return shot.rect().contains(p) && Places::shows(shot.pixel(p), Places::rightSign)
                && !seen[std::size_t(p.y() * shot.width() + p.x())];
        };
        int discs = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                if (!green({x, y}))
                    continue;
                int size = 0;
                std::vector<QPoint> todo{{x, y}};
                while (!todo.empty()) {
                    const QPoint p = todo.back();
                    todo.pop_back();
                    if (!green(p))
                        continue;
                    seen[std::size_t(p.y() * shot.width() + p.x())] = 1;
                    ++size;
                    todo.insert(todo.end(), {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
                }
                discs += size > 40 ? 1 : 0;
            }
        return discs;
    }

private:
    static constexpr int category = 2;
    static constexpr int tries = 10;

    // Answered wrongly on purpose.
    static bool wrongOnPurpose(int attempt) { return attempt == 3 || attempt == 6 || attempt == 7; }

    // What was heard since the mark, a word that a busy server split in two taken as one: the
    // game never says one word twice in a row (a cue comes between).
    QList<ToneDetector::Burst> heardSince(qint64 mark)
    {
        return ToneDetector::joinSplit(m_session->soundsUpToNow(mark), SinkRecorder::rate / 8);
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(setUp(&error, {3, 4, 3, 3, 3}), qPrintable(error));
    }

    void playTenTries()
    {
        Session &s = *m_session;
        QString error;
        QVERIFY2(s.launch(*m_content, &error), qPrintable(error));
        const DesktopWindow menu = s.openMenu(&error);
        QVERIFY2(!menu.isNull(), qPrintable(error));

        qint64 mark = s.soundMark();
        s.click(menu, Places::menuMatch(category));
        const DesktopWindow match = s.waitFor(Screen::Match);
        QVERIFY2(!match.isNull(), qPrintable(s.describeWindows()));
        QCOMPARE(match.client.size(), Places::matchSize);
        QVERIFY2(s.waitGone(Screen::Menu), qPrintable(s.describeWindows()));

        int expectedScore = 0;
        QList<int> expectedSounds; // since the mark: the last answer's cue, then this try's word
        for (int attempt = 1; attempt <= tries; ++attempt) {
            // The try's word: its tone names the wanted item.
            const int count = int(expectedSounds.size()) + 1;
            s.waitForSounds(mark, count);
            QVERIFY(s.waitIdle(match));
            const QList<ToneDetector::Burst> heard = heardSince(mark);
            QVERIFY2(heard.size() == count && ToneDetector::tonesOf(heard).mid(0, count - 1) == expectedSounds,
                     qPrintable(QStringLiteral("try %1: %2").arg(attempt).arg(s.describe(heard))));
            const int wanted = m_content->itemOfTone(category, heard.last().hz);
            QVERIFY2(wanted != 0,
                     qPrintable(QStringLiteral("try %1: no word heard: %2").arg(attempt).arg(s.describe(heard))));

            // Three different pictures of the category, the wanted one among them.
            QList<int> shown;
            for (int position = 1; position <= 3; ++position)
                shown << s.itemShown(match, Places::matchPicture(position), category);
            if (attempt == 1)
                s.snapshot(QStringLiteral("match-try1"));
            QVERIFY2(!shown.contains(0) && QSet<int>(shown.cbegin(), shown.cend()).size() == 3
                         && shown.contains(wanted),
                     qPrintable(QStringLiteral("try %1: word of item %2, pictures of items %3, %4, %5")
                                    .arg(attempt)
                                    .arg(wanted)
                                    .arg(shown[0])
                                    .arg(shown[1])
                                    .arg(shown[2])));

            const bool right = !wrongOnPurpose(attempt);
            const int position = right ? int(shown.indexOf(wanted)) + 1 : (int(shown.indexOf(wanted)) + 1) % 3 + 1;
            expectedScore += right ? 1 : 0;
            expectedSounds = {right ? ContentFolder::dingHz : ContentFolder::boingHz};
            mark = s.soundMark();
            s.click(match, Places::matchPicture(position));
        }

        // After the tenth answer its cue, then the score.
        const DesktopWindow box = s.waitFor(Screen::Box);
        QVERIFY2(!box.isNull(), qPrintable(s.describeWindows()));
        s.snapshot(QStringLiteral("match-score"));
        const QList<ToneDetector::Burst> last = heardSince(mark);
        QVERIFY2(ToneDetector::tonesOf(last) == expectedSounds, qPrintable(s.describe(last)));
        // The text, above the marks of the score.
        const QString text = s.readText(box, &error, 1);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QRegularExpressionMatch score = QRegularExpression(QStringLiteral("SCORED\\W*(\\d+)\\s*/\\s*10"),
                                                                 QRegularExpression::CaseInsensitiveOption)
                                                  .match(text);
        QVERIFY2(score.hasMatch() && ScreenText::shows(text, QStringLiteral("YOU SCORED")),
                 qPrintable(QStringLiteral("the box reads: \"%1\"").arg(text.simplified())));
        QCOMPARE(score.captured(1).toInt(), expectedScore);
        // Under it, for a child who cannot read, a green disc for each right answer.
        QCOMPARE(greenDiscs(s.grab(box, QRect(QPoint(0, 0), box.client.size()))), expectedScore);

        // OK: the game window goes and the menu comes back.
        s.answer(box);
        QVERIFY2(s.waitGone(Screen::Box), qPrintable(s.describeWindows()));
        QVERIFY2(!s.waitFor(Screen::Menu).isNull(), qPrintable(s.describeWindows()));
        QVERIFY2(s.waitGone(Screen::Match), qPrintable(s.describeWindows()));
        QVERIFY(s.isRunning());
    }
};

QTEST_GUILESS_MAIN(MatchGameTest)
#include "MatchGameTest.moc"
