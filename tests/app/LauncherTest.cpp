// The program names itself as its launcher does: docks match StartupWMClass against the class
// of its windows (on X, Qt gives the application's name), and Wayland compositors the desktop
// file name the program gives against the launcher's file.

#include "app/Program.h"

#include <QApplication>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

class LauncherTest : public QObject
{
    Q_OBJECT

private slots:
    void programNamesItsLauncher()
    {
        const QString entry = qEnvironmentVariable("TESSARY_SOURCE_DIR")
            + QStringLiteral("/packaging/org.tessary.Tessary.desktop");
        QVERIFY(QFileInfo::exists(entry));
        QSettings desktop(entry, QSettings::IniFormat);
        desktop.beginGroup(QStringLiteral("Desktop Entry"));

        Program::nameApplication();
        QCOMPARE(QApplication::desktopFileName() + QStringLiteral(".desktop"), QFileInfo(entry).fileName());
        QCOMPARE(desktop.value(QStringLiteral("StartupWMClass")).toString(), QApplication::applicationName());
    }
};

QTEST_MAIN(LauncherTest)
#include "LauncherTest.moc"
