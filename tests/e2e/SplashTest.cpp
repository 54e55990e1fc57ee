#include "ContentFolder.h"
#include "E2eTest.h"
#include "Places.h"
#include "Session.h"

#include <QElapsedTimer>
#include <QTest>

// Starting the program: the splash comes up centred, and the menu replaces it when the child
// clicks Begin, or by itself after five seconds.
class SplashTest : public E2eTest
{
    Q_OBJECT

private:
private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(setUp(&error, {3, 3, 3, 3, 3}), qPrintable(error));
    }

    void cleanup() { m_session->endProgram(); }

    void splashGivesWayToTheMenu_data()
    {
        QTest::addColumn<bool>("clickBegin");
        QTest::addRow("Begin clicked") << true;
        QTest::addRow("left alone") << false;
    }

    void splashGivesWayToTheMenu()
    {
        QFETCH(bool, clickBegin);
        Session &s = *m_session;
        QString error;
        QElapsedTimer sinceLaunch;
        sinceLaunch.start();
        QVERIFY2(s.launch(*m_content, &error), qPrintable(error));

        const DesktopWindow splash = s.waitFor(Screen::Splash);
        QVERIFY2(!splash.isNull(), qPrintable(s.describeWindows()));
        const qint64 splashSeen = sinceLaunch.elapsed();
        s.snapshot(QStringLiteral("splash"));
        // No title bar, and centred on the 1024 x 768 screen to the pixel.
        QVERIFY(splash.frame.isNull());
        const QSize screen = s.desktop().screenSize();
        QVERIFY2(std::abs(2 * splash.client.x() + splash.client.width() - screen.width()) <= 2
                     && std::abs(2 * splash.client.y() + splash.client.height() - screen.height()) <= 2,
                 qPrintable(s.describeWindows()));
        QVERIFY(s.find(Screen::Menu).isNull());

        if (clickBegin) {
            // The timer cannot fire before five seconds from launch, so a menu that comes sooner
            // came from the click.
            QVERIFY2(splashSeen < 4000, "the splash came too late to tell the click from the timer");
            s.click(splash, Places::splashBegin);
        }
        const DesktopWindow menu = s.waitFor(Screen::Menu);
        QVERIFY2(!menu.isNull(), qPrintable(s.describeWindows()));
        const qint64 menuSeen = sinceLaunch.elapsed();
        if (clickBegin)
            QVERIFY2(menuSeen < 5000, qPrintable(QStringLiteral("menu after %1 ms").arg(menuSeen)));
        else
            QVERIFY2(menuSeen >= 5000, qPrintable(QStringLiteral("menu after only %1 ms").arg(menuSeen)));
        QVERIFY2(s.waitGone(Screen::Splash), qPrintable(s.describeWindows()));
        QCOMPARE(s.find(Screen::Menu).client.size(), Places::menuSize);
        s.snapshot(QStringLiteral("menu"));
    }
};

QTEST_GUILESS_MAIN(SplashTest)
#include "SplashTest.moc"
