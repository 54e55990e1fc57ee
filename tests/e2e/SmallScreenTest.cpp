#include "ContentFolder.h"
#include "Places.h"
#include "Session.h"
#include "Wait.h"

#include <QTest>

// On a 640 x 480 screen the menu is larger than the screen; its title bar must still be on
// it, so the child can see and move the window: its frame may not start above or left of the
// screen.
class SmallScreenTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Session> m_session;
    std::unique_ptr<ContentFolder> m_content;

    // The window's frame once it stays put: the program may move it again after its first
    // showing, when it has learnt the frame's size.
    QRect settledFrame(Screen screen)
    {
        Session &s = *m_session;
        DesktopWindow window = s.waitFor(screen);
        if (window.isNull() || !s.waitIdle(window))
            return {};
        QRect frame = s.find(screen).frameRect();
        // Still there after the program has handled what it was sent meanwhile.
        waitUntil([&] {
            s.waitIdle(window, 5000);
            const QRect now = s.find(screen).frameRect();
            const bool same = now == frame;
            frame = now;
            return same;
        }, Session::patience, 100);
        return frame;
    }

private slots:
    void initTestCase()
    {
        m_session = std::make_unique<Session>(QSize(640, 480));
        QString error;
        QVERIFY2(m_session->start(&error), qPrintable(error));
        m_content = std::make_unique<ContentFolder>(m_session->scratch() + QStringLiteral("/Tessary"));
        m_content->fill({3, 3, 3, 3, 3});
        QVERIFY2(m_content->write(&error), qPrintable(error));
    }

    void cleanupTestCase() { m_session.reset(); }

    void windowsStartOnScreen()
    {
        Session &s = *m_session;
        QString error;
        QVERIFY2(s.launch(*m_content, &error), qPrintable(error));

        const QRect splash = settledFrame(Screen::Splash);
        QVERIFY2(!splash.isNull(), qPrintable(s.describeWindows()));
        QVERIFY2(splash.x() >= 0 && splash.y() >= 0, qPrintable(s.describeWindows()));

        s.click(s.find(Screen::Splash), Places::splashBegin);
        const QRect menu = settledFrame(Screen::Menu);
        QVERIFY2(!menu.isNull(), qPrintable(s.describeWindows()));
        s.snapshot(QStringLiteral("small-screen-menu"));
        QVERIFY2(menu.x() >= 0 && menu.y() >= 0,
                 qPrintable(QStringLiteral("the menu's frame starts at %1,%2; ").arg(menu.x()).arg(menu.y())
                            + s.describeWindows()));
    }
};

QTEST_GUILESS_MAIN(SmallScreenTest)
#include "SmallScreenTest.moc"
