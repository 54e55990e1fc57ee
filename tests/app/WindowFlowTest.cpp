#include "app/Windows.h"
#include "app/FrmMenu.h"
#include "app/FrmSplash.h"
#include "app/Program.h"
#include "forms/Appearance.h"
#include "forms/Shell.h"
#include "learn/FrmLearn.h"
#include "match/FrmMatch.h"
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
    Program::start(fixture.shell, fixture.context, fixture.windows);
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
        QWidget *splash = fixture.windows.splash().window();
        QVERIFY(splash && splash->isVisible());
        QCOMPARE(splash->pos(), centred(splash));
        QVERIFY(fixture.context.soundOn());
        QCOMPARE(fixture.context.catalog().count(3), 50);
        QVERIFY(!fixture.windows.menu().isLoaded());
    }

    void beginHandsOverExactlyOnce()
    {
        ProgramFixture fixture;
        WindowLog log;
        start(fixture);
        QTest::mouseClick(ProgramFixture::control<QPushButton>(fixture.windows.splash(), QStringLiteral("Command1")), Qt::LeftButton);
        QVERIFY(fixture.windows.menu().isLoaded());
        QVERIFY(!fixture.windows.splash().isLoaded());
        QCOMPARE(log.events, (QStringList{"show frmSplash", "show frmMenu", "hide frmSplash"}));
        // The splash's timer went with it: no second menu when the five seconds are up.
        QTest::qWait(FrmSplash::timerInterval + 500);
        QCOMPARE(log.shows(QStringLiteral("frmMenu")), 1);
        QVERIFY(!fixture.shell.hasEnded());
    }

    void timerHandsOverAfterFiveSeconds()
    {
        ProgramFixture fixture;
        WindowLog log;
        QElapsedTimer clock;
        clock.start();
        start(fixture);
        QTest::qWait(FrmSplash::timerInterval - 500);
        QVERIFY(!fixture.windows.menu().isLoaded());
        QTRY_VERIFY_WITH_TIMEOUT(fixture.windows.menu().isLoaded(), 2000);
        QVERIFY(clock.elapsed() >= FrmSplash::timerInterval);
        QVERIFY(!fixture.windows.splash().isLoaded());
        QWidget *menu = fixture.windows.menu().window();
        QCOMPARE(menu->pos(), centred(menu));
        QCOMPARE(log.shows(QStringLiteral("frmMenu")), 1);
    }

    void categoryButtonsStoreTheirRow_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("learn");
        for (int k = 1; k <= 5; ++k) {
            QTest::addRow("Learn %d", k) << QStringLiteral("cmdLrn%1").arg(k) << k << true;
            QTest::addRow("Match Game %d", k) << QStringLiteral("cmdMatch%1").arg(k) << k << false;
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
        fixture.handle([&] { fixture.windows.menu().show(); });
        fixture.handle([&] { fixture.windows.menu().openLearn(category == 1 ? 5 : 1); });
        fixture.handle([&] { fixture.windows.learn().backToMenu(); });
        player.clear();
        log.events.clear();
        // The first sound of the new window plays while the menu is still the one on screen.
        bool menuUpDuringFirstSound = false;
        player.setDuringPlay([&](const QString &) {
            if (player.played().size() == 1)
                menuUpDuringFirstSound = fixture.windows.menu().window() && fixture.windows.menu().window()->isVisible();
        });
        QTest::mouseClick(ProgramFixture::control<QPushButton>(fixture.windows.menu(), button), Qt::LeftButton);
        QVERIFY(fixture.fatalErrors.isEmpty());
        Form &target = learn ? static_cast<Form &>(fixture.windows.learn()) : static_cast<Form &>(fixture.windows.match());
        // The word on show is one of the row's category.
        const QString word = ProgramFixture::control<QLabel>(target, QStringLiteral("lbl1"))->text();
        QVERIFY2(word.startsWith(QStringLiteral("word %1-").arg(category)), qPrintable(word));
        QVERIFY(target.isLoaded() && target.window()->isVisible());
        QVERIFY(!fixture.windows.menu().isLoaded());
        QVERIFY(menuUpDuringFirstSound);
        QCOMPARE(log.events, (QStringList{"show " + target.name(), "hide frmMenu"}));
        QCOMPARE(target.window()->pos(), centred(target.window()));
    }

    void membersOutliveTheWindow()
    {
        ProgramFixture fixture({5, 3, 3, 3, 3});
        RecordingPlayer &player = fixture.player;
        fixture.windows.learn().setCategory(1);
        fixture.handle([&] { fixture.windows.learn().show(); });
        fixture.handle([&] { fixture.windows.learn().showNext(); });
        fixture.handle([&] { fixture.windows.learn().showNext(); });
        fixture.handle([&] { fixture.windows.learn().backToMenu(); });
        QVERIFY(!fixture.windows.learn().isLoaded());
        QCOMPARE(fixture.windows.learn().browser().position(), 3);

        fixture.handle([&] { fixture.windows.menu().openMatch(2); });
        const int last = fixture.windows.match().game().lastRightItem();
        QVERIFY(last >= 1 && last <= 3);
        fixture.handle([&] { fixture.windows.match().backToMenu(); });
        QCOMPARE(fixture.windows.match().game().lastRightItem(), last);
        QCOMPARE(fixture.windows.match().game().tryNumber(), 1);

        // Loading again resets what a load sets, nothing else.
        fixture.handle([&] { fixture.windows.menu().openLearn(1); });
        QCOMPARE(fixture.windows.learn().browser().position(), 1);
        QVERIFY(!fixture.shell.hasEnded());
    }

    void windowDraggedAwayOpensCentredAgain()
    {
        ProgramFixture fixture;
        fixture.handle([&] { fixture.windows.menu().show(); });
        fixture.windows.menu().window()->move(3, 4);
        fixture.handle([&] { fixture.windows.menu().unload(); fixture.windows.menu().show(); });
        QCOMPARE(fixture.windows.menu().window()->pos(), centred(fixture.windows.menu().window()));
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
        fixture.handle([&] { fixture.windows.menu().show(); });
        if (closeBox)
            fixture.windows.menu().window()->close();
        else
            QTest::mouseClick(ProgramFixture::control<QPushButton>(fixture.windows.menu(), QStringLiteral("cmdExit")), Qt::LeftButton);
        QVERIFY(!fixture.shell.anyLoaded());
        QVERIFY(fixture.shell.hasEnded());
        QCOMPARE(fixture.shell.exitStatus(), 0);
        QVERIFY(fixture.fatalErrors.isEmpty());
    }

    void closingLearnEndsWithoutTheMenu()
    {
        ProgramFixture fixture;
        RecordingPlayer &player = fixture.player;
        fixture.handle([&] { fixture.windows.menu().show(); });
        fixture.handle([&] { fixture.windows.menu().openLearn(2); });
        fixture.windows.learn().window()->close();
        QVERIFY(!fixture.windows.menu().isLoaded());
        QVERIFY(fixture.shell.hasEnded());
    }

    void emptyMomentInsideAHandlerDoesNotEnd()
    {
        ProgramFixture fixture;
        fixture.handle([&] {
            fixture.windows.menu().show();
        });
        fixture.handle([&] {
            fixture.windows.menu().unload();
            QVERIFY(!fixture.shell.anyLoaded());
            fixture.windows.menu().show();
        });
        QVERIFY(!fixture.shell.hasEnded());
        QVERIFY(fixture.windows.menu().isLoaded());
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
        QTest::addRow("saved as UTF-16") << QByteArray("\xFF\xFE" "1\0\r\0\n\0a\0,\0b\0", 14) << false << "Type mismatch";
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
        QVERIFY(!fixture.shell.anyLoaded());
        QVERIFY(fixture.shell.hasEnded());
        QCOMPARE(fixture.shell.exitStatus(), 1);
        QVERIFY(fixture.context.soundOn());
    }
};

QTEST_MAIN(WindowFlowTest)
#include "WindowFlowTest.moc"
