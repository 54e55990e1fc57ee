/*
 * Drives the Learn window through simulated clicks, keys and direct calls, then checks which item
 * is on show, which buttons are enabled and which sound files were asked for. A test builds a
 * ProgramFixture with chosen category sizes, wraps it in a LearnScreen and opens a category
 * through the menu. Controls are then found by object name, and the recording player's list of
 * paths serves as the history of the words said. The item on show is also read from the picture's
 * colour, so a wrong image is noticed even when position and word are right. Refusals and failures
 * are read from the fixture's messages, fatal errors and runner.
 */
#include "app/Windows.h"
#include "app/MenuWindow.h"
#include "widgets/Appearance.h"
#include "widgets/PictureBox.h"
#include "widgets/WindowRunner.h"
#include "learn/LearnWindow.h"
#include "support/Announcements.h"
#include "support/ProgramFixture.h"
#include "support/RecordingPlayer.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// The Learn window of a fixture, read and clicked as a user would.
struct LearnScreen
{
    // Held by reference, so the fixture has to be declared before the screen and outlive it.
    ProgramFixture &fixture;

    // Asks the fixture for the window on each call instead of keeping a pointer, so the same
    // LearnScreen serves before and after the window is left and opened again.
    QPushButton *button(const QString &name) const
    {
        return ProgramFixture::control<QPushButton>(fixture.windows.learn(), name);
    }

    // Which item of category k the picture box shows, told by its colour.
    int itemOnShow(int k) const
    {
        // One corner pixel is enough, because the fixture's items are told apart by colour. A
        // picture box without a picture is answered with 0, which is no item's number since items
        // count from 1, and no pixel is read from a null image.
        const QPixmap picture =
            ProgramFixture::control<PictureBox>(fixture.windows.learn(), QStringLiteral("picture"))->picture();
        return picture.isNull() ? 0 : ProgramFixture::itemOfColour(k, picture.toImage().pixelColor(0, 0));
    }

    // The menu has to be open first, because the Learn window is entered from it. The window may
    // still be hidden afterwards: an empty category or a missing picture ends up in the fixture's
    // messages or fatal errors, which the caller has to check.
    void open(int category)
    {
        fixture.handle([this] { fixture.windows.menu().open(); });
        fixture.handle([this, category] { fixture.windows.menu().openLearn(category); });
    }
};

} // namespace

// Tests and data rows build their own fixture, so category sizes, the sound switch and the list of
// played sounds start afresh; the application's appearance is what they share.
class LearnWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test function, so the appearance is set before a
    // fixture builds its windows.
    void initTestCase() { Appearance::apply(*qApp); }

    // Click sequences ("N" for "Next >>", "B" for "<< Back") against the item on show, both
    // buttons' states and every sound asked for, in a category of n items.
    void stepsFollowTheStateTable_data()
    {
        // The expected values describe the window after the last click, with index counted from 1.
        // The sounds start with the word said on opening, so each row lists one more sound than it
        // has clicks: "NNB" gives 1, 2, 3 and then 2.
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("back");
        QTest::addColumn<bool>("next");
        QTest::addColumn<QList<int>>("sounds");
        QTest::addRow("3: opened") << 3 << "" << 1 << false << true << QList<int>{1};
        QTest::addRow("3: next") << 3 << "N" << 2 << true << true << QList<int>{1, 2};
        QTest::addRow("3: to the last") << 3 << "NN" << 3 << true << false << QList<int>{1, 2, 3};
        QTest::addRow("3: back from the last") << 3 << "NNB" << 2 << true << true << QList<int>{1, 2, 3, 2};
        QTest::addRow("3: back to the first") << 3 << "NNBB" << 1 << false << true << QList<int>{1, 2, 3, 2, 1};
        QTest::addRow("3: next then back replays") << 3 << "NB" << 1 << false << true << QList<int>{1, 2, 1};
        QTest::addRow("2: next") << 2 << "N" << 2 << true << false << QList<int>{1, 2};
        QTest::addRow("2: next, back") << 2 << "NB" << 1 << false << true << QList<int>{1, 2, 1};
        // A single item is the special case, because the buttons can't be worked out from the
        // position alone. Back is off and Next is on after opening; the first Next stays on item
        // 1, says it again and enables Back, and from then on both buttons stay enabled.
        QTest::addRow("1: opened") << 1 << "" << 1 << false << true << QList<int>{1};
        QTest::addRow("1: next stays, enables back") << 1 << "N" << 1 << true << true << QList<int>{1, 1};
        QTest::addRow("1: then back keeps both") << 1 << "NB" << 1 << true << true << QList<int>{1, 1, 1};
        QTest::addRow("1: any more") << 1 << "NBNNB" << 1 << true << true << QList<int>{1, 1, 1, 1, 1, 1};
        QList<int> forward;
        QList<int> there;
        for (int i = 1; i <= 50; ++i)
            forward << i;
        there = forward;
        // The way back starts at 49 because turning round at the last item does not say it again:
        // 50 sounds out and 49 back make 99 for 98 clicks.
        for (int i = 49; i >= 1; --i)
            there << i;
        QTest::addRow("50: 49 nexts") << 50 << QString(49, QLatin1Char('N')) << 50 << true << false << forward;
        QTest::addRow("50: and 49 backs")
            << 50 << QString(49, QLatin1Char('N')) + QString(49, QLatin1Char('B')) << 1 << false << true << there;
    }

    void stepsFollowTheStateTable()
    {
        QFETCH(int, n);
        QFETCH(QString, clicks);
        QFETCH(int, index);
        QFETCH(bool, back);
        QFETCH(bool, next);
        QFETCH(QList<int>, sounds);
        const int k = 4;
        // The sizes are listed from category 1 on, so n goes to the fourth, the category k that is
        // opened and whose colours, words and sound paths are compared.
        ProgramFixture fixture({3, 3, 3, n, 3});
        LearnScreen screen{fixture};
        RecordingPlayer &player = fixture.player;
        screen.open(k);
        QVERIFY(fixture.fatalErrors.isEmpty());
        // A letter whose button is disabled is passed over without failing. A button that is
        // wrongly disabled in the middle of a sequence therefore shows up below, as a wrong
        // position or a missing sound.
        for (QChar c : clicks) {
            QPushButton *b = screen.button(c == QLatin1Char('N') ? QStringLiteral("next") : QStringLiteral("back"));
            if (b->isEnabled()) // a user can only press what is enabled
                QTest::mouseClick(b, Qt::LeftButton);
        }
        // Position, picture and word are three separate readings of one item. They are compared
        // one by one, so a step that moves the browser but leaves the old picture or word in place
        // fails.
        QCOMPARE(fixture.windows.learn().browser().position(), index);
        QCOMPARE(screen.itemOnShow(k), index);
        QCOMPARE(ProgramFixture::control<QLabel>(fixture.windows.learn(), QStringLiteral("word"))->text(),
                 ProgramFixture::word(k, index));
        QCOMPARE(screen.button(QStringLiteral("back"))->isEnabled(), back);
        QCOMPARE(screen.button(QStringLiteral("next"))->isEnabled(), next);
        QStringList expected;
        for (int i : sounds)
            expected << fixture.soundPath(k, i);
        // The whole list is compared, so a word that is said twice, left out or said in the wrong
        // order fails even if the last one is right.
        QCOMPARE(player.played(), expected);
    }

    // A child who missed the word hears it again, by a click on it or by R; with the sound off
    // nothing is said, and the item on show stays.
    void wordIsSaidAgain_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<bool>("soundOn");
        QTest::addRow("click") << false << true;
        QTest::addRow("R") << true << true;
        QTest::addRow("click, sound off") << false << false;
    }

    void wordIsSaidAgain()
    {
        QFETCH(bool, byKey);
        QFETCH(bool, soundOn);
        ProgramFixture fixture;
        LearnScreen screen{fixture};
        RecordingPlayer &player = fixture.player;
        screen.open(2);
        // Steps to item 2 first, so that repeating the word of the item on show can be told from
        // saying the category's first word again.
        QTest::mouseClick(screen.button(QStringLiteral("next")), Qt::LeftButton);
        if (!soundOn)
            QTest::mouseClick(screen.button(QStringLiteral("sound")), Qt::LeftButton);
        // Counted after the step and the switch, so that what follows is the repetition alone.
        // Opening and Next have said two words by now; a click with the sound on makes it three,
        // with the sound off it stays two.
        const qsizetype before = player.played().size();
        auto *word = ProgramFixture::control<QLabel>(fixture.windows.learn(), QStringLiteral("word"));
        if (byKey) {
            // QApplication::focusWidget() is null while no window of the program is active, so the
            // key can be sent only once the window has become active.
            fixture.windows.learn().activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&fixture.windows.learn()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_R);
        } else
            QTest::mouseClick(word, Qt::LeftButton);
        QCOMPARE(player.played().size(), before + (soundOn ? 1 : 0));
        if (soundOn)
            QCOMPARE(player.played().last(), fixture.soundPath(2, 2));
        QCOMPARE(screen.itemOnShow(2), 2);
        QCOMPARE(word->text(), ProgramFixture::word(2, 2));
    }

    void soundSwitchSilencesLaterSteps()
    {
        ProgramFixture fixture;
        LearnScreen screen{fixture};
        RecordingPlayer &player = fixture.player;
        screen.open(1);
        QTest::mouseClick(screen.button(QStringLiteral("sound")), Qt::LeftButton);
        QCOMPARE(player.played().size(), 1); // the toggle plays nothing
        QCOMPARE(ProgramFixture::control<QLabel>(fixture.windows.learn(), QStringLiteral("word"))->text(),
                 ProgramFixture::word(1, 1));
        // Two silent steps must still move from item 1 to item 3 while the count stays at the one
        // word said on opening: the switch stops the sound, not the step.
        QTest::mouseClick(screen.button(QStringLiteral("next")), Qt::LeftButton);
        QTest::mouseClick(screen.button(QStringLiteral("next")), Qt::LeftButton);
        QCOMPARE(player.played().size(), 1);
        QCOMPARE(screen.itemOnShow(1), 3);
        // Still off after leaving and coming back; on again after a second press.
        QTest::mouseClick(screen.button(QStringLiteral("exit")), Qt::LeftButton);
        // Opening another category would normally say its first word. The count staying at 1 shows
        // that the switch was carried over from the earlier visit.
        fixture.handle([&] { fixture.windows.menu().openLearn(2); });
        QCOMPARE(player.played().size(), 1);
        QTest::mouseClick(screen.button(QStringLiteral("sound")), Qt::LeftButton);
        QTest::mouseClick(screen.button(QStringLiteral("next")), Qt::LeftButton);
        QCOMPARE(player.played().last(), fixture.soundPath(2, 2));
    }

    // A screen reader hears each new word, wherever the focus is, and the picture is named by
    // it. The sound switched by S is said; switched on its button, the button says it itself.
    void announcements()
    {
        // Four items in category 1 leave Next enabled on item 3, the furthest this test goes.
        ProgramFixture fixture({4, 3, 3, 3, 3});
        LearnScreen screen{fixture};
        screen.open(1);
        // Listening starts after the window has opened, so the first item's word is not among what
        // was heard.
        Announcements reader(fixture.windows.learn());
        fixture.handle([&] { fixture.windows.learn().showNext(); });
        QCOMPARE(reader.heard, QStringList{ProgramFixture::word(1, 2)});
        QCOMPARE(
            ProgramFixture::control<PictureBox>(fixture.windows.learn(), QStringLiteral("picture"))->accessibleName(),
            ProgramFixture::word(1, 2));
        // The same step again, this time with the focus on the button that is pressed: the new
        // word must be announced all the same.
        screen.button(QStringLiteral("next"))->setFocus();
        QTest::mouseClick(screen.button(QStringLiteral("next")), Qt::LeftButton);
        fixture.handle([&] { fixture.windows.learn().toggleSound(); });
        screen.button(QStringLiteral("sound"))->setFocus();
        QTest::mouseClick(screen.button(QStringLiteral("sound")), Qt::LeftButton);
        // Two steps and the direct toggle make three entries. The second toggle, made on the
        // focused button, adds none, since a fourth entry would tell the user the same thing
        // twice.
        QCOMPARE(reader.heard, (QStringList{ProgramFixture::word(1, 2), ProgramFixture::word(1, 3), "Sound off"}));
    }

    void reopeningStartsAtTheFirstItem()
    {
        ProgramFixture fixture({5, 4, 3, 3, 3});
        LearnScreen screen{fixture};
        RecordingPlayer &player = fixture.player;
        screen.open(1);
        // Two steps leave category 1 on item 3, so a position kept from the earlier visit would
        // show up as something other than 1 when category 2 opens.
        QTest::mouseClick(screen.button(QStringLiteral("next")), Qt::LeftButton);
        QTest::mouseClick(screen.button(QStringLiteral("next")), Qt::LeftButton);
        QTest::mouseClick(screen.button(QStringLiteral("exit")), Qt::LeftButton);
        QVERIFY(fixture.windows.menu().isVisible() && !fixture.windows.learn().isVisible());
        fixture.handle([&] { fixture.windows.menu().openLearn(2); });
        QCOMPARE(fixture.windows.learn().browser().position(), 1);
        QCOMPARE(screen.itemOnShow(2), 1);
        QVERIFY(!screen.button(QStringLiteral("back"))->isEnabled());
        QVERIFY(screen.button(QStringLiteral("next"))->isEnabled());
    }

    void clicksDuringASoundAreDropped()
    {
        ProgramFixture fixture({5, 3, 3, 3, 3});
        LearnScreen screen{fixture};
        RecordingPlayer &player = fixture.player;
        screen.open(1);
        // The callback runs inside the play call, while the step that asked for the sound is still
        // under way. It is set after opening, so the first word is not disturbed by it.
        player.setDuringPlay([&](const QString &) {
            QTest::mouseClick(screen.button(QStringLiteral("next")), Qt::LeftButton);
            QTest::keyClick(screen.button(QStringLiteral("next")), Qt::Key_Space);
        });
        QTest::mouseClick(screen.button(QStringLiteral("next")), Qt::LeftButton);
        // One step from item 1 gives position 2 and two sounds, the opening word and this one. A
        // nested click or Space that was let through would raise either number.
        QCOMPARE(fixture.windows.learn().browser().position(), 2);
        QCOMPARE(player.played().size(), 2);
    }

    // The keys as a child presses them on the active window: R(ight) steps as Next, L(eft) as
    // Back (neither while its button is disabled), S switches the sound (the button shows it),
    // E(scape) goes back to the menu. Keys pressed while a word is said are dropped.
    void keys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("item");  // on show afterwards, 0 when the window is gone
        QTest::addColumn<int>("words"); // said since the window opened
        QTest::addColumn<bool>("soundOn");
        QTest::addRow("Right, Right") << "RR" << 3 << 2 << true;
        QTest::addRow("Left on the first item does nothing") << "L" << 1 << 0 << true;
        // The second R reaches the last of the three items and the other two find Next disabled,
        // so the result is the same as for "RR": item 3 and two words.
        QTest::addRow("Right past the last does nothing") << "RRRR" << 3 << 2 << true;
        QTest::addRow("Right, Left") << "RL" << 1 << 2 << true;
        QTest::addRow("S, Right: silent") << "SR" << 2 << 0 << false;
        QTest::addRow("S, S, Right: heard") << "SSR" << 2 << 1 << true;
        QTest::addRow("Escape") << "E" << 0 << 0 << true;
        // The star is no key. It asks the test to press Right and Left while the word of the step
        // is being said.
        QTest::addRow("Right during a word: one step") << "R*" << 2 << 1 << true;
    }

    void keys()
    {
        QFETCH(QString, keys);
        QFETCH(int, item);
        QFETCH(int, words);
        QFETCH(bool, soundOn);
        ProgramFixture fixture({3, 3, 3, 3, 3});
        LearnScreen screen{fixture};
        RecordingPlayer &player = fixture.player;
        screen.open(1);
        QWidget *window = &fixture.windows.learn();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Forgets the word said on opening, so that the words column counts just what the keys
        // cause.
        player.clear();
        // The focus widget is looked up at each press, because the focus may have moved since the
        // last one. Letters other than L, S and E are sent as Right.
        const auto press = [](QChar key) {
            QTest::keyClick(QApplication::focusWidget(),
                            key == QLatin1Char('L')       ? Qt::Key_Left
                                : key == QLatin1Char('S') ? Qt::Key_S
                                : key == QLatin1Char('E') ? Qt::Key_Escape
                                                          : Qt::Key_Right);
        };
        if (keys.endsWith(QLatin1Char('*'))) {
            // Another Right, and Left, while the word of the first step is being said.
            player.setDuringPlay([&](const QString &) {
                press(QLatin1Char('R'));
                // A Right and a Left that were both accepted could cancel out in the position, so
                // the count of one word is needed as well to show that they were dropped.
                press(QLatin1Char('L'));
            });
            // The star has to go before the loop, where press would turn it into one more Right.
            keys.chop(1);
        }
        for (QChar key : keys)
            press(key);
        // A hidden window is reported as 0, the value the Escape row expects, instead of the
        // position its browser may still hold.
        QCOMPARE(fixture.windows.learn().isVisible() ? fixture.windows.learn().browser().position() : 0, item);
        QCOMPARE(int(player.played().size()), words);
        // The setting in the context and the button's checked state are compared separately, since
        // the S key has to change both.
        QCOMPARE(fixture.context.soundOn(), soundOn);
        if (item != 0) {
            QVERIFY(screen.button(QStringLiteral("sound"))->isCheckable());
            QCOMPARE(screen.button(QStringLiteral("sound"))->isChecked(), soundOn);
            QCOMPARE(ProgramFixture::control<PictureBox>(fixture.windows.learn(), QStringLiteral("picture"))
                         ->accessibleName(),
                     ProgramFixture::word(1, item));
        } else {
            QVERIFY(fixture.windows.menu().isVisible());
        }
    }

    // With no item there is nothing to show: the menu says so and stays.
    void emptyCategoryIsRefused()
    {
        // The third size is 0 and category 3 is opened. This is a refusal and not a failure: one
        // message, no sound, no fatal error, and the runner goes on.
        ProgramFixture fixture({3, 3, 0, 3, 3});
        LearnScreen screen{fixture};
        RecordingPlayer &player = fixture.player;
        screen.open(3);
        QCOMPARE(fixture.messages, QStringList{"There are no pictures in this category yet."});
        QVERIFY(!fixture.windows.learn().isVisible());
        QVERIFY(fixture.windows.menu().isVisible() && fixture.windows.menu().isVisible());
        QVERIFY(player.played().isEmpty());
        QVERIFY(fixture.fatalErrors.isEmpty());
        QVERIFY(!fixture.runner.hasEnded());
        // The menu still works.
        fixture.handle([&] { fixture.windows.menu().openLearn(1); });
        QVERIFY(fixture.windows.learn().isVisible());
    }

    void missingPictureEndsTheProgram()
    {
        ProgramFixture fixture({3, 3, 2, 3, 3});
        LearnScreen screen{fixture};
        RecordingPlayer &player = fixture.player;
        // Item 1 is the one shown on opening, so its missing file is met at once, before a step is
        // made.
        QVERIFY(QFile::remove(fixture.folder() + QStringLiteral("/pics/") + ProgramFixture::pictureName(3, 1)));
        screen.open(3);
        QCOMPARE(fixture.fatalErrors.size(), 1);
        QVERIFY2(fixture.fatalErrors.first().startsWith(QStringLiteral("File not found")),
                 qPrintable(fixture.fatalErrors.first()));
        QVERIFY(fixture.fatalErrors.first().contains(fixture.folder() + QStringLiteral("/pics")));
        // The error comes before the word is said, so no sound may have been asked for.
        QVERIFY(player.played().isEmpty());
        QVERIFY(fixture.runner.hasEnded());
        QCOMPARE(fixture.runner.exitStatus(), 1);
    }
};

// Supplies main with the QApplication that widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(LearnWindowTest)
#include "LearnWindowTest.moc"
