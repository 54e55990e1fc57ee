#include "app/Windows.h"
#include "app/MenuWindow.h"
#include "app/SplashWindow.h"
#include "app/Program.h"
#include "widgets/Appearance.h"
#include "widgets/WindowRunner.h"
#include "learn/LearnWindow.h"
#include "match/MatchWindow.h"
#include "state/Context.h"
#include "support/ControlCharacters.h"
#include "support/ProgramFixture.h"
#include "support/RecordingPlayer.h"
#include "support/WindowLog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

void start(ProgramFixture &fixture)
{
    Program::start(fixture.runner, fixture.context, fixture.windows);
}

QPoint centred(QWidget *window)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return QPoint(qRound((screen.width() - window->frameGeometry().width()) / 2.0),
                  qRound((screen.height() - window->frameGeometry().height()) / 2.0));
}

} // namespace

class WindowFlowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Appearance::apply(*qApp); }

    void startShowsCentredSplashWithSoundOn()
    {
        ProgramFixture fixture({3, 0, 50, 1, 2}, false);
        start(fixture);
        QVERIFY(fixture.fatalErrors.isEmpty());
        QWidget *splash = &fixture.windows.splash();
        QVERIFY(splash && splash->isVisible());
        QCOMPARE(splash->pos(), centred(splash));
        QVERIFY(fixture.context.soundOn());
        QCOMPARE(fixture.context.catalog().count(3), 50);
        QVERIFY(!fixture.windows.menu().isVisible());
    }

    void beginHandsOverExactlyOnce()
    {
        ProgramFixture fixture;
        WindowLog log;
        start(fixture);
        QTest::mouseClick(ProgramFixture::control<QPushButton>(fixture.windows.splash(), QStringLiteral("begin")),
                          Qt::LeftButton);
        QVERIFY(fixture.windows.menu().isVisible());
        QVERIFY(!fixture.windows.splash().isVisible());
        QCOMPARE(log.events, (QStringList{"show splash", "show menu", "hide splash"}));
        // The splash's timer went with it: no second menu when the five seconds are up.
        QTest::qWait(SplashWindow::timerInterval + 500);
        QCOMPARE(log.shows(QStringLiteral("menu")), 1);
        QVERIFY(!fixture.runner.hasEnded());
    }

    void timerHandsOverAfterFiveSeconds()
    {
        ProgramFixture fixture;
        WindowLog log;
        QElapsedTimer clock;
        clock.start();
        start(fixture);
        QTest::qWait(SplashWindow::timerInterval - 500);
        QVERIFY(!fixture.windows.menu().isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(fixture.windows.menu().isVisible(), 2000);
        QVERIFY(clock.elapsed() >= SplashWindow::timerInterval);
        QVERIFY(!fixture.windows.splash().isVisible());
        QWidget *menu = &fixture.windows.menu();
        QCOMPARE(menu->pos(), centred(menu));
        QCOMPARE(log.shows(QStringLiteral("menu")), 1);
    }

    void categoryButtonsStoreTheirRow_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("learn");
        for (int k = 1; k <= 5; ++k) {
            QTest::addRow("Learn %d", k) << QStringLiteral("learn%1").arg(k) << k << true;
            QTest::addRow("Match Game %d", k) << QStringLiteral("match%1").arg(k) << k << false;
        }
    }

    void categoryButtonsStoreTheirRow()
    {
        QFETCH(QString, button);
        QFETCH(int, category);
        QFETCH(bool, learn);
        ProgramFixture fixture({4, 5, 6, 7, 8});
        RecordingPlayer &player = fixture.player;
        WindowLog log;
        // A previous choice is overwritten.
        fixture.handle([&] { fixture.windows.menu().open(); });
        fixture.handle([&] { fixture.windows.menu().openLearn(category == 1 ? 5 : 1); });
        fixture.handle([&] { fixture.windows.learn().backToMenu(); });
        player.clear();
        log.events.clear();
        // The first sound of the new window plays while the menu is still the one on screen.
        bool menuUpDuringFirstSound = false;
        player.setDuringPlay([&](const QString &) {
            if (player.played().size() == 1)
                menuUpDuringFirstSound = fixture.windows.menu().isVisible();
        });
        QTest::mouseClick(ProgramFixture::control<QPushButton>(fixture.windows.menu(), button), Qt::LeftButton);
        QVERIFY(fixture.fatalErrors.isEmpty());
        Window &target = learn ? static_cast<Window &>(fixture.windows.learn())
                               : static_cast<Window &>(fixture.windows.match());
        // The word on show is one of the row's category.
        const QString word = ProgramFixture::control<QLabel>(target, QStringLiteral("word"))->text();
        QVERIFY2(word.startsWith(QStringLiteral("word %1-").arg(category)), qPrintable(word));
        QVERIFY(target.isVisible());
        QVERIFY(!fixture.windows.menu().isVisible());
        QVERIFY(menuUpDuringFirstSound);
        QCOMPARE(log.events, (QStringList{"show " + target.objectName(), "hide menu"}));
        QCOMPARE(target.pos(), centred(&target));

        // Back in the menu, the focus is on the button the child went by.
        fixture.handle([&] {
            if (learn)
                fixture.windows.learn().backToMenu();
            else
                fixture.windows.match().backToMenu();
        });
        QVERIFY(fixture.windows.menu().isVisible());
        QCOMPARE(fixture.windows.menu().focusWidget()->objectName(), button);
    }

    void membersOutliveTheWindow()
    {
        ProgramFixture fixture({5, 3, 3, 3, 3});
        RecordingPlayer &player = fixture.player;
        fixture.windows.learn().setCategory(1);
        fixture.handle([&] { fixture.windows.learn().open(); });
        fixture.handle([&] { fixture.windows.learn().showNext(); });
        fixture.handle([&] { fixture.windows.learn().showNext(); });
        fixture.handle([&] { fixture.windows.learn().backToMenu(); });
        QVERIFY(!fixture.windows.learn().isVisible());
        QCOMPARE(fixture.windows.learn().browser().position(), 3);

        fixture.handle([&] { fixture.windows.menu().openMatch(2); });
        const int last = fixture.windows.match().game().lastRightItem();
        QVERIFY(last >= 1 && last <= 3);
        fixture.handle([&] { fixture.windows.match().backToMenu(); });
        QCOMPARE(fixture.windows.match().game().lastRightItem(), last);
        QCOMPARE(fixture.windows.match().game().tryNumber(), 1);

        // Opening again resets what an open sets, nothing else.
        fixture.handle([&] { fixture.windows.menu().openLearn(1); });
        QCOMPARE(fixture.windows.learn().browser().position(), 1);
        QVERIFY(!fixture.runner.hasEnded());
    }

    void windowDraggedAwayOpensCentredAgain()
    {
        ProgramFixture fixture;
        fixture.handle([&] { fixture.windows.menu().open(); });
        fixture.windows.menu().move(3, 4);
        fixture.handle([&] {
            fixture.windows.menu().hide();
            fixture.windows.menu().open();
        });
        QCOMPARE(fixture.windows.menu().pos(), centred(&fixture.windows.menu()));
    }

    void exitEndsTheProgram_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::addRow("Exit button") << false;
        QTest::addRow("close box") << true;
    }

    void exitEndsTheProgram()
    {
        QFETCH(bool, closeBox);
        ProgramFixture fixture;
        fixture.handle([&] { fixture.windows.menu().open(); });
        if (closeBox)
            fixture.windows.menu().close();
        else
            QTest::mouseClick(ProgramFixture::control<QPushButton>(fixture.windows.menu(), QStringLiteral("exit")),
                              Qt::LeftButton);
        QVERIFY(!fixture.anyWindowShown());
        QVERIFY(fixture.runner.hasEnded());
        QCOMPARE(fixture.runner.exitStatus(), 0);
        QVERIFY(fixture.fatalErrors.isEmpty());
    }

    void closingLearnEndsWithoutTheMenu()
    {
        ProgramFixture fixture;
        RecordingPlayer &player = fixture.player;
        fixture.handle([&] { fixture.windows.menu().open(); });
        fixture.handle([&] { fixture.windows.menu().openLearn(2); });
        fixture.windows.learn().close();
        QVERIFY(!fixture.windows.menu().isVisible());
        QVERIFY(fixture.runner.hasEnded());
    }

    void emptyMomentInsideAHandlerDoesNotEnd()
    {
        ProgramFixture fixture;
        fixture.handle([&] { fixture.windows.menu().open(); });
        fixture.handle([&] {
            fixture.windows.menu().hide();
            QVERIFY(!fixture.anyWindowShown());
            fixture.windows.menu().open();
        });
        QVERIFY(!fixture.runner.hasEnded());
        QVERIFY(fixture.windows.menu().isVisible());
    }

    void startFailureShowsNoWindow_data()
    {
        QTest::addColumn<QByteArray>("catalogue");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<QString>("kind");
        QTest::addRow("missing file") << QByteArray() << true << "File not found";
        QTest::addRow("text count") << QByteArray("two\r\n") << false << "Type mismatch";
        QTest::addRow("fields run out") << QByteArray("1\r\n\"a.png\",\"a\"\r\n") << false << "Input past end of file";
        QTest::addRow("51 items") << QByteArray("51\r\n") + QByteArray("a,b,c\r\n").repeated(51) << false
                                  << "Subscript out of range";
        QTest::addRow("saved as UTF-16") << QByteArray("\xFF\xFE"
                                                       "1\0\r\0\n\0a\0,\0b\0",
                                                       14)
                                         << false << "Type mismatch";
    }

    void startFailureShowsNoWindow()
    {
        QFETCH(QByteArray, catalogue);
        QFETCH(bool, missing);
        QFETCH(QString, kind);
        ProgramFixture fixture({1, 1, 1, 1, 1}, false);
        if (missing)
            QFile::remove(fixture.folder() + QStringLiteral("/picdata.txt"));
        else
            fixture.writeCatalogue(catalogue);
        WindowLog log;
        start(fixture);
        QCOMPARE(fixture.fatalErrors.size(), 1);
        QVERIFY2(fixture.fatalErrors.first().startsWith(kind), qPrintable(fixture.fatalErrors.first()));
        QVERIFY(fixture.fatalErrors.first().contains(fixture.folder() + QStringLiteral("/picdata.txt")));
        // Whatever the file holds, the message shows no control character but its line breaks.
        const QString &message = fixture.fatalErrors.first();
        QVERIFY2(!hasControlCharacters(message), qPrintable(message));
        QVERIFY(log.events.isEmpty());
        QVERIFY(!fixture.anyWindowShown());
        QVERIFY(fixture.runner.hasEnded());
        QCOMPARE(fixture.runner.exitStatus(), 1);
        QVERIFY(fixture.context.soundOn());
    }
};

QTEST_MAIN(WindowFlowTest)
#include "WindowFlowTest.moc"
