#include "ContentFolder.h"
#include "E2eTest.h"
#include "Places.h"
#include "Session.h"

#include <QSettings>
#include <QTest>

// Every window of the program carries the class its launcher names in StartupWMClass, so that
// docks and task bars group the windows under the launcher and show its icon.
class WindowClassTest : public E2eTest
{
    Q_OBJECT

private:
    static constexpr int twoPictures = 5;

    QString m_launcherClass;

private slots:
    void initTestCase()
    {
        QSettings entry(QStringLiteral(TESSARY_DESKTOP_ENTRY), QSettings::IniFormat);
        m_launcherClass = entry.value(QStringLiteral("Desktop Entry/StartupWMClass")).toString();
        QVERIFY2(!m_launcherClass.isEmpty(), "the launcher names no StartupWMClass");

        QString error;
        QVERIFY2(setUp(&error, {3, 3, 3, 3, 2}), qPrintable(error));
    }

    void cleanup() { m_session->endProgram(); }

    void everyWindowHasTheLaunchersClass_data()
    {
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<QRect>("button"); // on the menu, what opens the window; none for the splash and the menu
        QTest::addRow("splash") << Screen::Splash << QRect();
        QTest::addRow("menu") << Screen::Menu << QRect();
        QTest::addRow("Learn") << Screen::Learn << Places::menuLearn(1);
        QTest::addRow("Match") << Screen::Match << Places::menuMatch(1);
        QTest::addRow("message box") << Screen::Box << Places::menuMatch(twoPictures);
    }

    void everyWindowHasTheLaunchersClass()
    {
        QFETCH(Screen, screen);
        QFETCH(QRect, button);
        Session &s = *m_session;
        QString error;
        QVERIFY2(s.launch(*m_content, &error), qPrintable(error));
        DesktopWindow window;
        if (screen == Screen::Splash) {
            window = s.waitFor(Screen::Splash);
        } else {
            const DesktopWindow menu = s.openMenu(&error);
            QVERIFY2(!menu.isNull(), qPrintable(error));
            if (!button.isNull())
                s.click(menu, button);
            window = s.waitFor(screen);
        }
        QVERIFY2(!window.isNull(), qPrintable(s.describeWindows()));
        const QStringList wmClass = s.desktop().windowClass(window.id);
        QCOMPARE(wmClass.size(), 2);
        QCOMPARE(wmClass.at(1), m_launcherClass);
        QCOMPARE(wmClass.at(0), QStringLiteral("tessary")); // the program file's name
    }
};

QTEST_GUILESS_MAIN(WindowClassTest)
#include "WindowClassTest.moc"
