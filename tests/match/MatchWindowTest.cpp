/*
 * Plays the Match game through its window and checks the pictures, the word, the counters, the
 * sounds and what a screen reader is told. A test builds a ProgramFixture, opens a category
 * through a MatchScreen and answers by mouse, key or direct call. Where the right picture lies is
 * asked of the running game before each answer, because an answer brings the next try and makes
 * earlier positions stale. The recording player lists the cues and words asked for and can run a
 * callback in the middle of a sound, which is how input during a cue and the marks on the pictures
 * are tested. Tests that need the end of a game or a refusal read the fixture's messages.
 */
#include "app/Windows.h"
#include "app/MenuWindow.h"
#include "widgets/Appearance.h"
#include "widgets/ControlMark.h"
#include "widgets/PictureBox.h"
#include "widgets/WindowRunner.h"
#include "match/MatchWindow.h"
#include "match/ScoreMarks.h"
#include "support/Announcements.h"
#include "support/ProgramFixture.h"
#include "support/RecordingPlayer.h"
#include "support/WindowLog.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>

namespace {

// The Match window of a fixture, read and clicked as a user would.
struct MatchScreen
{
    // Borrowed and not owned: the fixture has to outlive the screen.
    ProgramFixture &fixture;

    QString text(const QString &label) const
    {
        return ProgramFixture::control<QLabel>(fixture.windows.match(), label)->text();
    }

    // Positions run from 1 to 3 and are part of the controls' object names, so a number outside
    // that range names none of the three pictures.
    PictureBox *picture(int position) const
    {
        return ProgramFixture::control<PictureBox>(fixture.windows.match(), QStringLiteral("picture%1").arg(position));
    }

    // Tells the item by the colour of the corner pixel and not by asking the game, so that the two
    // can be compared. It expects a picture to be loaded, so it is for use while a try is on show.
    int itemIn(int k, int position) const
    {
        return ProgramFixture::itemOfColour(k, picture(position)->picture().toImage().pixelColor(0, 0));
    }

    // Belongs to the try on show at the moment of the call. Ask again after each answer, since a
    // kept value may point at a wrong picture in the next try.
    int rightPosition() const { return fixture.windows.match().game().currentTry().rightPosition; }
    // Takes the next place and wraps round at the end: 1 gives 2, 2 gives 3, and 3 gives 3 % 3 + 1
    // = 1. The result is in range and differs from the right position.
    int wrongPosition() const { return rightPosition() % 3 + 1; }

    // Goes through the menu as the program does. A category that is too small or a missing picture
    // leaves the game unopened, so tests of those cases look at the messages or fatal errors next.
    void open(int category)
    {
        fixture.handle([this] { fixture.windows.menu().open(); });
        fixture.handle([this, category] { fixture.windows.menu().openMatch(category); });
    }
};

} // namespace

// No test assumes where the right picture lies; they ask the game and choose a right or wrong
// answer from that, so they hold for whatever order a try comes in.
class MatchWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first fixture makes its windows, because the appearance belongs to the
    // application and not to a single window.
    void initTestCase() { Appearance::apply(*qApp); }

    void tryShowsThreeItemsAndTheWord()
    {
        // Category 2 gets twelve items, more than a try can show, so three distinct ones have to
        // be picked out of a larger number.
        ProgramFixture fixture({3, 12, 3, 3, 3});
        MatchScreen screen{fixture};
        RecordingPlayer &player = fixture.player;
        screen.open(2);
        QVERIFY(fixture.fatalErrors.isEmpty());
        QVERIFY(fixture.windows.match().isVisible());
        QCOMPARE(screen.text(QStringLiteral("try")), QStringLiteral("1"));
        QCOMPARE(screen.text(QStringLiteral("score")), QStringLiteral("0"));
        QSet<int> shown;
        for (int p = 1; p <= 3; ++p) {
            const int item = screen.itemIn(2, p);
            // The colour on screen must agree with the game's own list, place by place. Three
            // correct pictures in the wrong order would fail here.
            QCOMPARE(item, fixture.windows.match().game().currentTry().itemAt(p));
            QVERIFY(item >= 1 && item <= 12);
            shown.insert(item);
        }
        // A set drops duplicates, so an item shown twice would leave two entries or fewer.
        QCOMPARE(shown.size(), 3);
        const int right = screen.itemIn(2, screen.rightPosition());
        // lastRightItem already means the try on show, not the one before it. The whole-game test
        // relies on this when it looks up the next word.
        QCOMPARE(fixture.windows.match().game().lastRightItem(), right);
        QCOMPARE(screen.text(QStringLiteral("word")), ProgramFixture::word(2, right));
        // The word is heard while the menu is still up, before the window shows.
        QCOMPARE(player.played(), QStringList{fixture.soundPath(2, right)});
        // Space or Enter right away answers with the first picture rather than leaving the game.
        QCOMPARE(fixture.windows.match().focusWidget()->objectName(), QStringLiteral("picture1"));
    }

    // Ten answers, right where the pattern says so; the cues, counters and the closing message.
    void wholeGame_data()
    {
        // One character for each try, + for a right answer and - for a wrong one. The closing
        // message counts the plus signs, seven in the middle row.
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("message");
        QTest::addRow("none right") << "----------"
                                    << "YOU SCORED = 0/10 !";
        QTest::addRow("seven right") << "++-+-++-++"
                                     << "YOU SCORED = 7/10 !";
        QTest::addRow("all right") << "++++++++++"
                                   << "YOU SCORED = 10/10 !";
    }

    void wholeGame()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, message);
        ProgramFixture fixture({3, 3, 3, 3, 20});
        MatchScreen screen{fixture};
        RecordingPlayer &player = fixture.player;
        WindowLog log;
        screen.open(5);
        QString tryOnScreen, scoreOnScreen;
        bool matchUpDuringMessage = false;
        // Runs while the closing message is up. The labels have to be read at this moment, because
        // the window is hidden by the time the click returns.
        fixture.onMessage = [&](const QString &) {
            tryOnScreen = screen.text(QStringLiteral("try"));
            scoreOnScreen = screen.text(QStringLiteral("score"));
            matchUpDuringMessage = fixture.windows.match().isVisible();
        };
        int score = 0;
        for (int t = 0; t < 10; ++t) {
            QCOMPARE(screen.text(QStringLiteral("try")), QString::number(t + 1));
            // Both records are emptied before each answer, so the checks see what this answer
            // alone caused and the log ends up holding just the events of the tenth.
            player.clear();
            log.events.clear();
            const bool right = pattern[t] == QLatin1Char('+');
            const int position = right ? screen.rightPosition() : screen.wrongPosition();
            // Taken before the click, which replaces the current try; afterwards the old right
            // item could no longer be asked for.
            const int previousRight = fixture.windows.match().game().lastRightItem();
            QTest::mouseClick(screen.picture(position), Qt::LeftButton);
            score += right ? 1 : 0;
            const QString cue = fixture.cuePath(right ? "ding.wav" : "boing.wav");
            // The first nine answers ask for two sounds, the cue and then the word of the next
            // try. The tenth has no try after it, so the cue stands alone.
            if (t < 9) {
                QCOMPARE(player.played().size(), 2);
                QCOMPARE(player.played().first(), cue);
                // After the click the game has moved on, so this is the sound of the new try's
                // item and not of the one just answered.
                QCOMPARE(player.played().last(), fixture.soundPath(5, fixture.windows.match().game().lastRightItem()));
                QCOMPARE(screen.text(QStringLiteral("score")), QString::number(score));
                // Two tries in a row must not ask for the same item.
                QVERIFY(fixture.windows.match().game().lastRightItem() != previousRight);
            } else {
                QCOMPARE(player.played(), QStringList{cue});
            }
        }
        QCOMPARE(fixture.messages, QStringList{message});
        // Beside it, a mark for each try in the order played: filled green where it was right.
        const QImage marks = fixture.messagePictures.value(0);
        // value(0) gives a null image if the message came without a picture, so the test stops
        // here before it reads a pixel.
        QVERIFY(!marks.isNull());
        for (int t = 0; t < 10; ++t) {
            // Samples a point six pixels up and left of the mark's centre. Just the exact colour
            // of a right mark counts as filled, so a mark in another colour is taken as a wrong
            // answer.
            const QColor middle = marks.pixelColor(ScoreMarks::markAt(t).center() + QPoint(-6, -6));
            const bool filled = middle == ControlMark::colour(ControlMark::Kind::Right);
            QVERIFY2(filled == (pattern[t] == QLatin1Char('+')), qPrintable(QStringLiteral("try %1").arg(t + 1)));
        }
        // The counter stays at 10 during the message and does not run on to 11, while the score
        // already includes the last answer.
        QCOMPARE(tryOnScreen, QStringLiteral("10"));
        QCOMPARE(scoreOnScreen, QString::number(score));
        QVERIFY(matchUpDuringMessage);
        // This window goes first, then the menu comes; the program lives on in between.
        QCOMPARE(log.events, (QStringList{"hide match", "show menu"}));
        QVERIFY(!fixture.windows.match().isVisible());
        QVERIFY(!fixture.runner.hasEnded());
        QVERIFY(fixture.fatalErrors.isEmpty());
    }

    void leavingAndComingBackStartsAnew()
    {
        ProgramFixture fixture({3, 3, 3, 3, 3});
        MatchScreen screen{fixture};
        RecordingPlayer &player = fixture.player;
        screen.open(1);
        // The position is asked for again at the second click, because the first one has brought a
        // new try.
        QTest::mouseClick(screen.picture(screen.rightPosition()), Qt::LeftButton);
        QTest::mouseClick(screen.picture(screen.rightPosition()), Qt::LeftButton);
        QCOMPARE(screen.text(QStringLiteral("score")), QStringLiteral("2"));
        QTest::mouseClick(ProgramFixture::control<QPushButton>(fixture.windows.match(), QStringLiteral("exit")),
                          Qt::LeftButton);
        // Leaving in mid-game goes straight to the menu, without the closing message that ten
        // answers bring.
        QVERIFY(fixture.windows.menu().isVisible() && !fixture.windows.match().isVisible());
        QVERIFY(fixture.messages.isEmpty());
        // The game can still be asked after its window is hidden. This number is what the first
        // try of the next game has to avoid, even though that game is in another category.
        const int last = fixture.windows.match().game().lastRightItem();

        // Another category: its first right answer is never the item with the same number.
        fixture.handle([&] { fixture.windows.menu().openMatch(4); });
        QCOMPARE(screen.text(QStringLiteral("try")), QStringLiteral("1"));
        QCOMPARE(screen.text(QStringLiteral("score")), QStringLiteral("0"));
        QVERIFY(fixture.windows.match().game().currentTry().rightItem() != last);
    }

    // A click on the word, or R, says the try's word again and answers nothing.
    void wordIsSaidAgain_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::addRow("click") << false;
        QTest::addRow("R") << true;
    }

    void wordIsSaidAgain()
    {
        QFETCH(bool, byKey);
        ProgramFixture fixture;
        MatchScreen screen{fixture};
        RecordingPlayer &player = fixture.player;
        screen.open(3);
        // One right answer first, giving try 2 and score 1. If the click on the word or the R key
        // were taken as an answer, the counters would move away from these values.
        QTest::mouseClick(screen.picture(screen.rightPosition()), Qt::LeftButton);
        const QString word = screen.text(QStringLiteral("word"));
        const int right = fixture.windows.match().game().currentTry().rightItem();
        // Three sounds so far: the opening word, the cue and the second word. The repetition makes
        // exactly one more.
        const qsizetype before = player.played().size();
        if (byKey) {
            // The key goes to the focus widget, and there is none until the window is active.
            fixture.windows.match().activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&fixture.windows.match()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_R);
        } else {
            QTest::mouseClick(ProgramFixture::control<QLabel>(fixture.windows.match(), QStringLiteral("word")),
                              Qt::LeftButton);
        }
        QCOMPARE(player.played().size(), before + 1);
        QCOMPARE(player.played().last(), fixture.soundPath(3, right));
        QCOMPARE(screen.text(QStringLiteral("word")), word);
        QCOMPARE(screen.text(QStringLiteral("try")), QStringLiteral("2"));
        QCOMPARE(screen.text(QStringLiteral("score")), QStringLiteral("1"));
    }

    void soundSwitchSilencesCuesAndWords()
    {
        ProgramFixture fixture;
        MatchScreen screen{fixture};
        RecordingPlayer &player = fixture.player;
        screen.open(3);
        const QString word = screen.text(QStringLiteral("word"));
        QTest::mouseClick(ProgramFixture::control<QPushButton>(fixture.windows.match(), QStringLiteral("sound")),
                          Qt::LeftButton);
        QCOMPARE(player.played().size(), 1); // nothing replayed
        QCOMPARE(screen.text(QStringLiteral("word")), word);
        // A right and a wrong answer without sound: the count stays at the opening word, yet the
        // game moves on to try 3 with score 1.
        QTest::mouseClick(screen.picture(screen.rightPosition()), Qt::LeftButton);
        QTest::mouseClick(screen.picture(screen.wrongPosition()), Qt::LeftButton);
        QCOMPARE(player.played().size(), 1);
        QCOMPARE(screen.text(QStringLiteral("try")), QStringLiteral("3"));
        QCOMPARE(screen.text(QStringLiteral("score")), QStringLiteral("1"));
        QTest::mouseClick(ProgramFixture::control<QPushButton>(fixture.windows.match(), QStringLiteral("sound")),
                          Qt::LeftButton);
        // With the sound on again, a wrong answer adds the cue at index 1 and the next word at
        // index 2, three sounds in all. Turning the switch back on added none of its own.
        QTest::mouseClick(screen.picture(screen.wrongPosition()), Qt::LeftButton);
        QCOMPARE(player.played().size(), 3);
        QCOMPARE(player.played().at(1), fixture.cuePath("boing.wav"));
    }

    void onlySingleClicksOnPicturesAnswer_data()
    {
        // The value picks the branch in the test below. A string that matches none of the first
        // three names ends up in the last branch, the click during a cue.
        QTest::addColumn<QString>("input");
        QTest::addRow("double click") << "double";
        QTest::addRow("label") << "label";
        QTest::addRow("background") << "background";
        QTest::addRow("click during the cue") << "during";
    }

    void onlySingleClicksOnPicturesAnswer()
    {
        QFETCH(QString, input);
        ProgramFixture fixture({3, 3, 3, 3, 3});
        MatchScreen screen{fixture};
        RecordingPlayer &player = fixture.player;
        screen.open(1);
        if (input == QLatin1String("double")) {
            // Through the window system, as a real double click comes: press, release, press, release.
            QWidget *window = &fixture.windows.match();
            // The event goes to the native window and not to the picture box, so the point has to
            // be given in the window's coordinates.
            const QPoint at = screen.picture(1)->mapTo(window, screen.picture(1)->rect().center());
            QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, at);
            // Two presses arrive but one answer counts: the try goes from 1 to 2 and not to 3.
            QCOMPARE(screen.text(QStringLiteral("try")), QStringLiteral("2"));
        } else if (input == QLatin1String("label")) {
            QTest::mouseClick(ProgramFixture::control<QLabel>(fixture.windows.match(), QStringLiteral("word")),
                              Qt::LeftButton);
            QTest::mouseClick(ProgramFixture::control<QLabel>(fixture.windows.match(), QStringLiteral("hint")),
                              Qt::LeftButton);
            // A click on the word or the hint is no answer, so the first try is still on show.
            QCOMPARE(screen.text(QStringLiteral("try")), QStringLiteral("1"));
        } else if (input == QLatin1String("background")) {
            QTest::mouseClick(&fixture.windows.match(), Qt::LeftButton, {}, QPoint(5, 300));
            QCOMPARE(screen.text(QStringLiteral("try")), QStringLiteral("1"));
        } else {
            // The callback runs within the sound the answer has started, while that answer is
            // still being handled. The click on picture 2 must be dropped, so the try ends at 2.
            player.setDuringPlay([&](const QString &) { QTest::mouseClick(screen.picture(2), Qt::LeftButton); });
            QTest::mouseClick(screen.picture(1), Qt::LeftButton);
            QCOMPARE(screen.text(QStringLiteral("try")), QStringLiteral("2"));
        }
        QVERIFY(fixture.fatalErrors.isEmpty());
    }

    // The window opens with the focus on the first picture: Space or Enter, the keys a child
    // bangs first, answer with it and never leave the game.
    void keysRightAfterOpeningAnswerWithTheFirstPicture_data()
    {
        QTest::addColumn<int>("key");
        QTest::addRow("Enter") << int(Qt::Key_Return);
        QTest::addRow("space") << int(Qt::Key_Space);
    }

    void keysRightAfterOpeningAnswerWithTheFirstPicture()
    {
        QFETCH(int, key);
        ProgramFixture fixture;
        MatchScreen screen{fixture};
        RecordingPlayer &player = fixture.player;
        screen.open(2);
        QWidget *focus = fixture.windows.match().focusWidget();
        QCOMPARE(focus->objectName(), QStringLiteral("picture1"));
        // Has to be known before the key is pressed, because the answer replaces the try. It
        // decides which score and which cue are expected.
        const bool right = screen.rightPosition() == 1;
        // Drops the opening word, so the first sound left is the cue of this answer.
        player.clear();
        QTest::keyClick(focus, Qt::Key(key));
        QVERIFY(fixture.windows.match().isVisible());
        QCOMPARE(screen.text(QStringLiteral("try")), QStringLiteral("2"));
        QCOMPARE(screen.text(QStringLiteral("score")), QString::number(right ? 1 : 0));
        QCOMPARE(player.played().first(), fixture.cuePath(right ? "ding.wav" : "boing.wav"));
    }

    // Keys of the window, pressed on the active window as a child presses them.
    void keys_data()
    {
        QTest::addColumn<QString>("keys");    // in order: 1-3, L(eft), R(ight), E(scape), S, ' ' (space)
        QTest::addColumn<QString>("answers"); // the positions answered, in order
        QTest::addColumn<bool>("exits");
        QTest::addColumn<bool>("soundOn");
        // A digit answers with the picture at that place, whereas L and R move the focus and leave
        // answering to the space key. Rows without a digit or a space therefore expect no answer.
        QTest::addRow("1, 2, 3 answer") << "123"
                                        << "123" << false << true;
        QTest::addRow("3 twice: two tries") << "33"
                                            << "33" << false << true;
        // The focus starts on the first picture, so two moves to the right reach the third and the
        // space answers there.
        QTest::addRow("Right, Right, space") << "RR "
                                             << "3" << false << true;
        QTest::addRow("Right stops at the third") << "RRRR "
                                                  << "3" << false << true;
        // R goes to the second picture, the first L back to the first, and the second L has
        // nowhere to go: the focus stops at the end and does not wrap round to the third.
        QTest::addRow("Left stops at the first") << "RLL "
                                                 << "1" << false << true;
        QTest::addRow("Escape goes back to the menu") << "E"
                                                      << "" << true << true;
        QTest::addRow("S switches the sound off") << "S"
                                                  << "" << false << false;
        QTest::addRow("S twice: on again") << "SS"
                                           << "" << false << true;
    }

    void keys()
    {
        QFETCH(QString, keys);
        QFETCH(QString, answers);
        QFETCH(bool, exits);
        QFETCH(bool, soundOn);
        ProgramFixture fixture;
        MatchScreen screen{fixture};
        screen.open(1);
        QWidget *window = &fixture.windows.match();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QString answered;
        for (QChar key : keys) {
            // Try number, score and right position are noted before the key. Whether it answered,
            // and whether rightly, is worked out from how they change.
            const int tryBefore = fixture.windows.match().game().tryNumber();
            const int scoreBefore = fixture.windows.match().game().score();
            const int right = screen.rightPosition();
            // What is left after the letters and the space is taken as a digit. Qt's digit keys
            // follow one another from Key_0, so '3' becomes Key_3.
            const Qt::Key code = key == QLatin1Char('L') ? Qt::Key_Left
                : key == QLatin1Char('R')                ? Qt::Key_Right
                : key == QLatin1Char('E')                ? Qt::Key_Escape
                : key == QLatin1Char('S')                ? Qt::Key_S
                : key == QLatin1Char(' ')                ? Qt::Key_Space
                                                         : Qt::Key(Qt::Key_0 + key.digitValue());
            QTest::keyClick(QApplication::focusWidget(), code);
            // After Escape the window is gone, so the loop ends before it asks the game or the
            // focus for anything more.
            if (!fixture.windows.match().isVisible())
                break;
            // An unchanged try number means the key only moved the focus or switched the sound, so
            // there is no answer to write down.
            if (fixture.windows.match().game().tryNumber() == tryBefore)
                continue;
            // Which picture answered: the score says whether it was the right one.
            const bool wasRight = fixture.windows.match().game().score() > scoreBefore;
            // With a digit the place is known, so the score must rise exactly when that place was
            // the right one: 3 scores if the right position was 3 and not if it was 1.
            if (key.isDigit())
                QCOMPARE(wasRight, key.digitValue() == right);
            // For the space key the place is the last character of the focused picture's name, so
            // picture3 gives 3. It is read after the answer and so relies on the focus staying
            // where it was.
            answered += key.isDigit()
                ? key
                : QChar(QLatin1Char('0' + QApplication::focusWidget()->objectName().back().digitValue()));
        }
        QCOMPARE(answered, answers);
        QCOMPARE(!fixture.windows.match().isVisible(), exits);
        QCOMPARE(fixture.context.soundOn(), soundOn);
        // Once the game has been left its button is not looked at; the sound setting in the
        // context was checked above in either case.
        if (!exits)
            QCOMPARE(
                ProgramFixture::control<QPushButton>(fixture.windows.match(), QStringLiteral("sound"))->isChecked(),
                soundOn);
        QVERIFY(fixture.fatalErrors.isEmpty());
    }

    // After each answer the pictures are marked while the cue plays, the answer held for at least
    // 0.6 s: the chosen one green (right) or red (wrong), the right one green besides; then the
    // next try comes unmarked.
    void answerIsMarked_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<int>("signMs"); // as the parent set it
        QTest::addRow("right, sound on") << true << true << 600;
        QTest::addRow("wrong, sound on") << false << true << 600;
        QTest::addRow("right, sound off") << true << false << 600;
        QTest::addRow("wrong, sound off") << false << false << 600;
        QTest::addRow("wrong, sound off, 3 s sign") << false << false << 3000;
    }

    void answerIsMarked()
    {
        QFETCH(bool, right);
        QFETCH(bool, soundOn);
        QFETCH(int, signMs);
        AccessSettings settings;
        settings.signMs = signMs;
        // The settings go in when the fixture is built, so the sign time is in force before the
        // window opens.
        ProgramFixture fixture({3, 3, 3, 3, 3}, true, settings);
        MatchScreen screen{fixture};
        RecordingPlayer &player = fixture.player;
        screen.open(4);
        if (!soundOn)
            fixture.handle([&] { fixture.windows.match().toggleSound(); });
        // Lists the marks as kind and picture name. Focus marks and marks attached to no control
        // are left out, since they say nothing about the answer; sorting makes the list
        // independent of the order in which the children are found.
        const auto marks = [&] {
            QStringList shown;
            for (ControlMark *mark : fixture.windows.match().findChildren<ControlMark *>())
                if (mark->control() && mark->kind() != ControlMark::Kind::Focus)
                    shown << QStringLiteral("%1 %2").arg(mark->kind() == ControlMark::Kind::Right ? "right" : "wrong",
                                                         mark->control()->objectName());
            shown.sort();
            return shown;
        };
        const int rightPosition = screen.rightPosition();
        const int chosen = right ? rightPosition : screen.wrongPosition();
        QStringList duringCue;
        // The word of the next try runs this callback too, when the pictures are unmarked again.
        // The check of the path keeps that later call from overwriting what was seen during the
        // cue.
        player.setDuringPlay([&](const QString &path) {
            if (path.endsWith(QLatin1String("ding.wav")) || path.endsWith(QLatin1String("boing.wav")))
                duringCue = marks();
        });
        // A right answer gives one mark, a wrong one two. With the right picture at 2 and the
        // answer at 3, that is "right picture2" and "wrong picture3".
        QStringList expected{QStringLiteral("right picture%1").arg(rightPosition)};
        if (!right)
            expected << QStringLiteral("wrong picture%1").arg(chosen);
        expected.sort();
        player.clear();
        QElapsedTimer answering;
        answering.start();
        QTest::mouseClick(screen.picture(chosen), Qt::LeftButton);
        // Measures the whole handling of the click, so it is at least as long as the part of the
        // sign time that had passed when the hold was asked for.
        const qint64 took = answering.elapsed();
        // With the sound off no cue is played, the callback does not run and the list stays empty,
        // so there is nothing to compare.
        if (soundOn)
            QCOMPARE(duringCue, expected);
        // The recording player plays in no time: what is left of the sign time once the sign was
        // painted is held.
        QCOMPARE(player.pauses().size(), 1);
        // The exact hold depends on how fast the machine is, so a range is checked. With 600 ms
        // asked for and 40 ms taken by the click, between 560 and 600 ms pass.
        QVERIFY2(
            player.pauses().first() <= signMs && player.pauses().first() >= signMs - took,
            qPrintable(
                QStringLiteral("held %1 ms of %2 after %3 ms").arg(player.pauses().first()).arg(signMs).arg(took)));
        // When the click returns the next try is on show, and no mark of the last answer may be
        // left on it.
        QCOMPARE(marks(), QStringList());
        QCOMPARE(screen.text(QStringLiteral("try")), QStringLiteral("2"));
    }

    // A screen reader hears what a seeing child sees: the answer right or wrong, then the new
    // try with its score and its word; the sound switched by S.
    void announcements()
    {
        ProgramFixture fixture;
        MatchScreen screen{fixture};
        screen.open(1);
        // Made after opening, so the first try's own announcement is not recorded. Held by pointer
        // so that it can be taken away before the end of the test.
        auto reader = std::make_unique<Announcements>(fixture.windows.match());
        const auto word = [&] {
            return ProgramFixture::word(1, fixture.windows.match().game().currentTry().rightItem());
        };
        fixture.handle([&] { screen.picture(1)->setFocus(); });
        screen.picture(screen.rightPosition())->click();
        // Kept now because the next answer replaces this try. The third word needs no copy, as its
        // try is still on show when the expected list is built.
        const QString second = word();
        screen.picture(screen.wrongPosition())->click();
        fixture.handle([&] { fixture.windows.match().toggleSound(); });
        const QStringList heard = reader->heard;
        reader.reset();
        // A right answer brings the score to 1 and a wrong one leaves it there. Each answer gives
        // two entries, the verdict and then the new try, and the toggle adds the fifth.
        QCOMPARE(heard,
                 (QStringList{"Right!", "Try 2 of 10, score 1: " + second, "Not that one.",
                              "Try 3 of 10, score 1: " + word(), "Sound off"}));
        // The pieces of the top line are read once, in the try's sentence.
        for (const char *piece : {"tryCaption", "triesInAll", "scoreCaption", "score", "scoreInAll"}) {
            // These labels stay on screen but are marked invisible to assistive technology. The
            // pointer is tested first, because a query can return null.
            QAccessibleInterface *read = QAccessible::queryAccessibleInterface(
                ProgramFixture::control<QLabel>(fixture.windows.match(), QLatin1String(piece)));
            QVERIFY2(read && read->state().invisible, piece);
        }
        // This label carries the whole sentence for the screen reader, so it has to remain visible
        // there while its neighbours are left out.
        QVERIFY(!QAccessible::queryAccessibleInterface(
                     ProgramFixture::control<QLabel>(fixture.windows.match(), QStringLiteral("try")))
                     ->state()
                     .invisible);
    }

    // Assistive technology reads the try and the score as one sentence and the pictures by
    // their places, never by their words.
    void accessibleNames()
    {
        ProgramFixture fixture;
        MatchScreen screen{fixture};
        screen.open(1);
        // One right and one wrong answer make the two numbers differ, try 3 and score 1, so that a
        // mix-up of the two in the sentence would be noticed.
        QTest::mouseClick(screen.picture(screen.rightPosition()), Qt::LeftButton);
        QTest::mouseClick(screen.picture(screen.wrongPosition()), Qt::LeftButton);
        QCOMPARE(ProgramFixture::control<QLabel>(fixture.windows.match(), QStringLiteral("try"))->accessibleName(),
                 QStringLiteral("Try 3 of 10, score 1"));
        // A name taken from the item would give the answer away, since the word to be found is
        // read out as well.
        for (int p = 1; p <= 3; ++p)
            QCOMPARE(screen.picture(p)->accessibleName(), QStringLiteral("Picture %1").arg(p));
    }

    void smallCategoryIsRefused_data()
    {
        QTest::addColumn<int>("count");
        // The three sizes below the limit all get the same refusal; an empty category has no
        // message of its own here.
        QTest::addRow("none") << 0;
        QTest::addRow("one") << 1;
        QTest::addRow("two") << 2;
    }

    void smallCategoryIsRefused()
    {
        QFETCH(int, count);
        // The count goes to the third category, the one opened first. The others have three items,
        // which is just enough for a game.
        ProgramFixture fixture({3, 3, count, 3, 3});
        MatchScreen screen{fixture};
        RecordingPlayer &player = fixture.player;
        screen.open(3);
        QCOMPARE(fixture.messages, QStringList{"The Match Game needs at least three pictures in this category."});
        QVERIFY(!fixture.windows.match().isVisible());
        QVERIFY(fixture.windows.menu().isVisible() && fixture.windows.menu().isVisible());
        QVERIFY(player.played().isEmpty());
        QVERIFY(fixture.fatalErrors.isEmpty());
        // The menu still works.
        fixture.handle([&] { fixture.windows.menu().openMatch(1); });
        // Category 1 with exactly three items opens, so the limit is three and the refusal has not
        // upset the menu.
        QVERIFY(fixture.windows.match().isVisible());
    }

    void missingPictureEndsTheProgram()
    {
        ProgramFixture fixture({3, 3, 3, 3, 3});
        MatchScreen screen{fixture};
        RecordingPlayer &player = fixture.player;
        QVERIFY(QFile::remove(fixture.folder() + QStringLiteral("/pics/") + ProgramFixture::pictureName(1, 2)));
        screen.open(1); // all three items show in every try
        QCOMPARE(fixture.fatalErrors.size(), 1);
        // The message has to name the missing file, so that whoever sees it knows which picture to
        // put back.
        QVERIFY(fixture.fatalErrors.first().contains(ProgramFixture::pictureName(1, 2)));
        QVERIFY(fixture.runner.hasEnded());
    }
};

// Makes the program's main with a QApplication and runs the private slots as tests. The included
// moc output belongs to the test class defined above.
QTEST_MAIN(MatchWindowTest)
#include "MatchWindowTest.moc"
