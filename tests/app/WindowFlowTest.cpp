#include "app/Forms.h"
#include "app/FrmMenu.h"
#include "app/FrmSplash.h"
#include "forms/Appearance.h"
#include "forms/Shell.h"
#include "learn/FrmLearn.h"
#include "match/FrmMatch.h"
#include "state/Module1.h"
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

void start()
{
    Shell::handle([] { frmSplash().Show(); });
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
        start();
        QVERIFY(fixture.fatalErrors.isEmpty());
        QWidget *splash = frmSplash().window();
        QVERIFY(splash && splash->isVisible());
        QCOMPARE(splash->pos(), centred(splash));
        QVERIFY(Module1::intSound == 1);
        QCOMPARE(Module1::catalogue().count(3), 50);
        QVERIFY(!frmMenu().isLoaded());
    }

    void beginHandsOverExactlyOnce()
    {
        ProgramFixture fixture;
        WindowLog log;
        start();
        QTest::mouseClick(frmSplash().control<QPushButton>(QStringLiteral("Command1")), Qt::LeftButton);
        QVERIFY(frmMenu().isLoaded());
        QVERIFY(!frmSplash().isLoaded());
        QCOMPARE(log.events, (QStringList{"show frmSplash", "show frmMenu", "hide frmSplash"}));
        // The splash's timer went with it: no second menu when the five seconds are up.
        QTest::qWait(FrmSplash::timerInterval + 500);
        QCOMPARE(log.shows(QStringLiteral("frmMenu")), 1);
        QVERIFY(!Shell::hasEnded());
    }

    void timerHandsOverAfterFiveSeconds()
    {
        ProgramFixture fixture;
        WindowLog log;
        QElapsedTimer clock;
        clock.start();
        start();
        QTest::qWait(FrmSplash::timerInterval - 500);
        QVERIFY(!frmMenu().isLoaded());
        QTRY_VERIFY_WITH_TIMEOUT(frmMenu().isLoaded(), 2000);
        QVERIFY(clock.elapsed() >= FrmSplash::timerInterval);
        QVERIFY(!frmSplash().isLoaded());
        QWidget *menu = frmMenu().window();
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
        RecordingPlayer player;
        WindowLog log;
        Module1::intCategory = qint16(category == 1 ? 5 : 1); // a previous choice is overwritten
        Shell::handle([] { frmMenu().Show(); });
        // The first sound of the new window plays while the menu is still the one on screen.
        bool menuUpDuringFirstSound = false;
        player.setDuringPlay([&](const QString &) {
            if (player.played().size() == 1)
                menuUpDuringFirstSound = frmMenu().window() && frmMenu().window()->isVisible();
        });
        QTest::mouseClick(frmMenu().control<QPushButton>(button), Qt::LeftButton);
        QVERIFY(fixture.fatalErrors.isEmpty());
        QVERIFY(Module1::intCategory == category);
        Form &target = learn ? static_cast<Form &>(frmLearn()) : static_cast<Form &>(frmMatch());
        QVERIFY(target.isLoaded() && target.window()->isVisible());
        QVERIFY(!frmMenu().isLoaded());
        QVERIFY(menuUpDuringFirstSound);
        QCOMPARE(log.events.mid(1), (QStringList{"show " + target.name(), "hide frmMenu"}));
        QCOMPARE(target.window()->pos(), centred(target.window()));
    }

    void membersOutliveTheWindow()
    {
        ProgramFixture fixture({5, 3, 3, 3, 3});
        RecordingPlayer player;
        Module1::intCategory = qint16(1);
        Shell::handle([] { frmLearn().Show(); });
        Shell::handle([] { frmLearn().cmdNext_Click(); });
        Shell::handle([] { frmLearn().cmdNext_Click(); });
        Shell::handle([] { frmLearn().cmdExit_Click(); });
        QVERIFY(!frmLearn().isLoaded());
        QCOMPARE(frmLearn().browser().position(), 3);

        Shell::handle([] { frmMenu().cmdMatch_Click(2); });
        const int last = frmMatch().game().lastRightItem();
        QVERIFY(last >= 1 && last <= 3);
        Shell::handle([] { frmMatch().cmdExit_Click(); });
        QCOMPARE(frmMatch().game().lastRightItem(), last);
        QCOMPARE(frmMatch().game().tryNumber(), 1);

        // Loading again resets what Form_Load sets, nothing else.
        Shell::handle([] { frmMenu().cmdLrn_Click(1); });
        QCOMPARE(frmLearn().browser().position(), 1);
        QVERIFY(!Shell::hasEnded());
    }

    void windowDraggedAwayOpensCentredAgain()
    {
        ProgramFixture fixture;
        Shell::handle([] { frmMenu().Show(); });
        frmMenu().window()->move(3, 4);
        Shell::handle([] { frmMenu().Unload(); frmMenu().Show(); });
        QCOMPARE(frmMenu().window()->pos(), centred(frmMenu().window()));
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
        Shell::handle([] { frmMenu().Show(); });
        if (closeBox)
            frmMenu().window()->close();
        else
            QTest::mouseClick(frmMenu().control<QPushButton>(QStringLiteral("cmdExit")), Qt::LeftButton);
        QVERIFY(!Form::anyLoaded());
        QVERIFY(Shell::hasEnded());
        QCOMPARE(Shell::exitStatus(), 0);
        QVERIFY(fixture.fatalErrors.isEmpty());
    }

    void closingLearnEndsWithoutTheMenu()
    {
        ProgramFixture fixture;
        RecordingPlayer player;
        Shell::handle([] { frmMenu().Show(); });
        Shell::handle([] { frmMenu().cmdLrn_Click(2); });
        frmLearn().window()->close();
        QVERIFY(!frmMenu().isLoaded());
        QVERIFY(Shell::hasEnded());
    }

    void emptyMomentInsideAHandlerDoesNotEnd()
    {
        ProgramFixture fixture;
        Shell::handle([] {
            frmMenu().Show();
        });
        Shell::handle([] {
            frmMenu().Unload();
            QVERIFY(!Form::anyLoaded());
            frmMenu().Show();
        });
        QVERIFY(!Shell::hasEnded());
        QVERIFY(frmMenu().isLoaded());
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
        start();
        QCOMPARE(fixture.fatalErrors.size(), 1);
        QVERIFY2(fixture.fatalErrors.first().startsWith(kind), qPrintable(fixture.fatalErrors.first()));
        QVERIFY(fixture.fatalErrors.first().contains(fixture.folder() + QStringLiteral("/picdata.txt")));
        // Whatever the file holds, the message shows no control character but its line breaks.
        const QString &message = fixture.fatalErrors.first();
        QVERIFY2(!hasControlCharacters(message), qPrintable(message));
        QVERIFY(log.events.isEmpty());
        QVERIFY(!Form::anyLoaded());
        QVERIFY(Shell::hasEnded());
        QCOMPARE(Shell::exitStatus(), 1);
        QVERIFY(Module1::intSound == 1);
    }
};

QTEST_MAIN(WindowFlowTest)
#include "WindowFlowTest.moc"
