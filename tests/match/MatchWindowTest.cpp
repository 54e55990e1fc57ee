#include "app/Forms.h"
#include "app/FrmMenu.h"
#include "forms/Appearance.h"
#include "forms/PictureBox.h"
#include "forms/Shell.h"
#include "match/FrmMatch.h"
#include "support/ProgramFixture.h"
#include "support/RecordingPlayer.h"
#include "support/WindowLog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>

namespace {

QString text(const QString &label)
{
    return frmMatch().control<QLabel>(label)->text();
}

PictureBox *picture(int position)
{
    return frmMatch().control<PictureBox>(QStringLiteral("pic%1").arg(position));
}

int itemIn(int k, int position)
{
    return ProgramFixture::itemOfColour(k, picture(position)->picture().toImage().pixelColor(0, 0));
}

int rightPosition()
{
    return frmMatch().game().currentTry().rightPosition;
}

int wrongPosition()
{
    return rightPosition() % 3 + 1;
}

void openMatch(int category)
{
    Shell::handle([] { frmMenu().Show(); });
    Shell::handle([category] { frmMenu().cmdMatch_Click(category); });
}

} // namespace

class MatchWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Appearance::apply(*qApp); }

    void tryShowsThreeItemsAndTheWord()
    {
        ProgramFixture fixture({3, 12, 3, 3, 3});
        RecordingPlayer player;
        openMatch(2);
        QVERIFY(fixture.fatalErrors.isEmpty());
        QVERIFY(frmMatch().window()->isVisible());
        QCOMPARE(text(QStringLiteral("lblTry")), QStringLiteral("1"));
        QCOMPARE(text(QStringLiteral("lblScore")), QStringLiteral("0"));
        QSet<int> shown;
        for (int p = 1; p <= 3; ++p) {
            const int item = itemIn(2, p);
            QCOMPARE(item, frmMatch().game().currentTry().itemAt(p));
            QVERIFY(item >= 1 && item <= 12);
            shown.insert(item);
        }
        QCOMPARE(shown.size(), 3);
        const int right = itemIn(2, rightPosition());
        QCOMPARE(frmMatch().game().lastRightItem(), right);
        QCOMPARE(text(QStringLiteral("lbl1")), ProgramFixture::word(2, right));
        // The word is heard while the menu is still up, before the window shows.
        QCOMPARE(player.played(), QStringList{fixture.soundPath(2, right)});
        QCOMPARE(frmMatch().window()->focusWidget()->objectName(), QStringLiteral("cmdExit"));
    }

    // Ten answers, right where the pattern says so; the cues, counters and the closing message.
    void wholeGame_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("message");
        QTest::addRow("none right") << "----------" << "YOU SCORED = 0/10 !";
        QTest::addRow("seven right") << "++-+-++-++" << "YOU SCORED = 7/10 !";
        QTest::addRow("all right") << "++++++++++" << "YOU SCORED = 10/10 !";
    }

    void wholeGame()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, message);
        ProgramFixture fixture({3, 3, 3, 3, 20});
        RecordingPlayer player;
        WindowLog log;
        openMatch(5);
        QString tryOnScreen, scoreOnScreen;
        bool matchUpDuringMessage = false;
        fixture.onMessage = [&](const QString &) {
            tryOnScreen = text(QStringLiteral("lblTry"));
            scoreOnScreen = text(QStringLiteral("lblScore"));
            matchUpDuringMessage = frmMatch().window()->isVisible();
        };
        int score = 0;
        for (int t = 0; t < 10; ++t) {
            QCOMPARE(text(QStringLiteral("lblTry")), QString::number(t + 1));
            player.clear();
            log.events.clear();
            const bool right = pattern[t] == QLatin1Char('+');
            const int position = right ? rightPosition() : wrongPosition();
            const int previousRight = frmMatch().game().lastRightItem();
            QTest::mouseClick(picture(position), Qt::LeftButton);
            score += right ? 1 : 0;
            const QString cue = fixture.cuePath(right ? "ding.wav" : "boing.wav");
            if (t < 9) {
                QCOMPARE(player.played().size(), 2);
                QCOMPARE(player.played().first(), cue);
                QCOMPARE(player.played().last(), fixture.soundPath(5, frmMatch().game().lastRightItem()));
                QCOMPARE(text(QStringLiteral("lblScore")), QString::number(score));
                QVERIFY(frmMatch().game().lastRightItem() != previousRight);
            } else {
                QCOMPARE(player.played(), QStringList{cue});
            }
        }
        QCOMPARE(fixture.messages, QStringList{message});
        QCOMPARE(tryOnScreen, QStringLiteral("10"));
        QCOMPARE(scoreOnScreen, QString::number(score));
        QVERIFY(matchUpDuringMessage);
        // This window goes first, then the menu comes; the program lives on in between.
        QCOMPARE(log.events, (QStringList{"hide frmMatch", "show frmMenu"}));
        QVERIFY(!frmMatch().isLoaded());
        QVERIFY(!Shell::hasEnded());
        QVERIFY(fixture.fatalErrors.isEmpty());
    }

    void leavingAndComingBackStartsAnew()
    {
        ProgramFixture fixture({3, 3, 3, 3, 3});
        RecordingPlayer player;
        openMatch(1);
        QTest::mouseClick(picture(rightPosition()), Qt::LeftButton);
        QTest::mouseClick(picture(rightPosition()), Qt::LeftButton);
        QCOMPARE(text(QStringLiteral("lblScore")), QStringLiteral("2"));
        QTest::mouseClick(frmMatch().control<QPushButton>(QStringLiteral("cmdExit")), Qt::LeftButton);
        QVERIFY(frmMenu().isLoaded() && !frmMatch().isLoaded());
        QVERIFY(fixture.messages.isEmpty());
        const int last = frmMatch().game().lastRightItem();

        // Another category: its first right answer is never the item with the same number.
        Shell::handle([] { frmMenu().cmdMatch_Click(4); });
        QCOMPARE(text(QStringLiteral("lblTry")), QStringLiteral("1"));
        QCOMPARE(text(QStringLiteral("lblScore")), QStringLiteral("0"));
        QVERIFY(frmMatch().game().currentTry().rightItem() != last);
    }

    void soundSwitchSilencesCuesAndWords()
    {
        ProgramFixture fixture;
        RecordingPlayer player;
        openMatch(3);
        const QString word = text(QStringLiteral("lbl1"));
        QTest::mouseClick(frmMatch().control<QPushButton>(QStringLiteral("cmdSound(0)")), Qt::LeftButton);
        QCOMPARE(player.played().size(), 1); // nothing replayed
        QCOMPARE(text(QStringLiteral("lbl1")), word);
        QTest::mouseClick(picture(rightPosition()), Qt::LeftButton);
        QTest::mouseClick(picture(wrongPosition()), Qt::LeftButton);
        QCOMPARE(player.played().size(), 1);
        QCOMPARE(text(QStringLiteral("lblTry")), QStringLiteral("3"));
        QCOMPARE(text(QStringLiteral("lblScore")), QStringLiteral("1"));
        QTest::mouseClick(frmMatch().control<QPushButton>(QStringLiteral("cmdSound(0)")), Qt::LeftButton);
        QTest::mouseClick(picture(wrongPosition()), Qt::LeftButton);
        QCOMPARE(player.played().size(), 3);
        QCOMPARE(player.played().at(1), fixture.cuePath("boing.wav"));
    }

    void onlySingleClicksOnPicturesAnswer_data()
    {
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
        RecordingPlayer player;
        openMatch(1);
        if (input == QLatin1String("double")) {
            // Through the window system, as a real double click comes: press, release, press, release.
            QWidget *window = frmMatch().window();
            const QPoint at = picture(1)->mapTo(window, picture(1)->rect().center());
            QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, at);
            QCOMPARE(text(QStringLiteral("lblTry")), QStringLiteral("2"));
        } else if (input == QLatin1String("label")) {
            QTest::mouseClick(frmMatch().control<QLabel>(QStringLiteral("lbl1")), Qt::LeftButton);
            QTest::mouseClick(frmMatch().control<QLabel>(QStringLiteral("Label5")), Qt::LeftButton);
            QCOMPARE(text(QStringLiteral("lblTry")), QStringLiteral("1"));
        } else if (input == QLatin1String("background")) {
            QTest::mouseClick(static_cast<FormWindow *>(frmMatch().window())->client(), Qt::LeftButton, {},
                              QPoint(5, 300));
            QCOMPARE(text(QStringLiteral("lblTry")), QStringLiteral("1"));
        } else {
            player.setDuringPlay([](const QString &) { QTest::mouseClick(picture(2), Qt::LeftButton); });
            QTest::mouseClick(picture(1), Qt::LeftButton);
            QCOMPARE(text(QStringLiteral("lblTry")), QStringLiteral("2"));
        }
        QVERIFY(fixture.fatalErrors.isEmpty());
    }

    void keysActivateTheFocusedExitButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::addRow("Enter") << int(Qt::Key_Return);
        QTest::addRow("space") << int(Qt::Key_Space);
    }

    void keysActivateTheFocusedExitButton()
    {
        QFETCH(int, key);
        ProgramFixture fixture;
        RecordingPlayer player;
        openMatch(2);
        QWidget *focus = frmMatch().window()->focusWidget();
        QCOMPARE(focus->objectName(), QStringLiteral("cmdExit"));
        QTest::keyClick(focus, Qt::Key(key));
        QVERIFY(!frmMatch().isLoaded());
        QVERIFY(frmMenu().isLoaded());
    }

    void smallCategoryIsRefused_data()
    {
        QTest::addColumn<int>("count");
        QTest::addRow("none") << 0;
        QTest::addRow("one") << 1;
        QTest::addRow("two") << 2;
    }

    void smallCategoryIsRefused()
    {
        QFETCH(int, count);
        ProgramFixture fixture({3, 3, count, 3, 3});
        RecordingPlayer player;
        openMatch(3);
        QCOMPARE(fixture.messages,
                 QStringList{"The Match Game needs at least three pictures in this category."});
        QVERIFY(!frmMatch().isLoaded());
        QVERIFY(frmMenu().isLoaded() && frmMenu().window()->isVisible());
        QVERIFY(player.played().isEmpty());
        QVERIFY(fixture.fatalErrors.isEmpty());
        // The menu still works.
        Shell::handle([] { frmMenu().cmdMatch_Click(1); });
        QVERIFY(frmMatch().isLoaded());
    }

    void missingPictureEndsTheProgram()
    {
        ProgramFixture fixture({3, 3, 3, 3, 3});
        RecordingPlayer player;
        QVERIFY(QFile::remove(fixture.folder() + QStringLiteral("/pics/") + ProgramFixture::pictureName(1, 2)));
        openMatch(1); // all three items show in every try
        QCOMPARE(fixture.fatalErrors.size(), 1);
        QVERIFY(fixture.fatalErrors.first().contains(ProgramFixture::pictureName(1, 2)));
        QVERIFY(Shell::hasEnded());
    }
};

QTEST_MAIN(MatchWindowTest)
#include "MatchWindowTest.moc"
