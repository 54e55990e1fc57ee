#include "ContentFolder.h"
#include "E2eTest.h"
#include "Places.h"
#include "Session.h"

#include <QTest>

// On a 640 x 480 screen the menu is larger than the screen; its title bar must still be on
// it, so the child can see and move the window: its frame may not start above or left of the
// screen.
class SmallScreenTest : public E2eTest
{
    Q_OBJECT

private:
private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(setUp(&error, {3, 3, 3, 3, 3}, {}, QSize(640, 480)), qPrintable(error));
    }

    void windowsStartOnScreen()
    {
        Session &s = *m_session;
        QString error;
        QVERIFY2(s.launch(*m_content, &error), qPrintable(error));

        const DesktopWindow splash = s.waitSettled(Screen::Splash);
        QVERIFY2(!splash.isNull(), qPrintable(s.describeWindows()));
        QVERIFY2(splash.frameRect().x() >= 0 && splash.frameRect().y() >= 0, qPrintable(s.describeWindows()));

        s.click(splash, Places::splashBegin);
        const DesktopWindow window = s.waitSettled(Screen::Menu);
        QVERIFY2(!window.isNull(), qPrintable(s.describeWindows()));
        const QRect menu = window.frameRect();
        s.snapshot(QStringLiteral("small-screen-menu"));
        QVERIFY2(menu.x() >= 0 && menu.y() >= 0,
                 qPrintable(QStringLiteral("the menu's frame starts at %1,%2; ").arg(menu.x()).arg(menu.y())
                            + s.describeWindows()));
    }
};

QTEST_GUILESS_MAIN(SmallScreenTest)
#include "SmallScreenTest.moc"
