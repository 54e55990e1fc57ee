#include "core/Version.h"
#include "support/ControlCharacters.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// The real program as a separate process on a virtual X server: what a user starting it sees.
namespace {

QString run(const QString &program, const QStringList &args, const QString &display)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    p.setProcessEnvironment(env);
    p.start(program, args);
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

struct Window
{
    QString id;
    QString name;
};

} // namespace

class ProgramProcessTest : public QObject
{
    Q_OBJECT

private:
    QProcess m_xserver;
    QString m_display;
    QTemporaryDir m_root;

    // The visible top-level windows of process pid.
    QList<Window> windowsOf(qint64 pid)
    {
        QList<Window> windows;
        const QString ids = run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--pid", QString::number(pid)},
                                m_display);
        for (const QString &id : ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            windows << Window{id, run(QStringLiteral("xdotool"), {"getwindowname", id}, m_display)};
        return windows;
    }

    // A program folder of our own: the built program, and the content unless told otherwise.
    QString makeProgramFolder(const QString &name, bool withContent)
    {
        const QString built = qEnvironmentVariable("TESSARY_PROGRAM_DIR");
        const QString folder = m_root.path() + QLatin1Char('/') + name;
        QDir().mkpath(folder);
        QFile::copy(built + QStringLiteral("/tessary"), folder + QStringLiteral("/tessary"));
        QFile::setPermissions(folder + QStringLiteral("/tessary"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (withContent) {
            QFile::copy(built + QStringLiteral("/picdata.txt"), folder + QStringLiteral("/picdata.txt"));
            for (const char *sub : {"pics", "sounds"}) {
                QDir().mkpath(folder + QLatin1Char('/') + QLatin1String(sub));
                QDir from(built + QLatin1Char('/') + QLatin1String(sub));
                for (const QString &file : from.entryList(QDir::Files))
                    QFile::copy(from.filePath(file),
                                folder + QLatin1Char('/') + QLatin1String(sub) + QLatin1Char('/') + file);
            }
        }
        return folder;
    }

    void startProgram(QProcess &program, const QString &path, const QString &workingDir)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(workingDir);
        program.start(path, {});
        QVERIFY(program.waitForStarted());
    }

    // Waits until the process shows a window; fails if one of another name shows first.
    Window waitForWindow(QProcess &program, const QString &expectedName)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 15000 && program.state() == QProcess::Running) {
            const QList<Window> windows = windowsOf(program.processId());
            for (const Window &w : windows) {
                if (w.name != expectedName) {
                    qWarning() << "unexpected window" << w.name;
                    return {};
                }
            }
            if (windows.size() == 1)
                return windows.first();
            QTest::qWait(50);
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        for (const char *tool : {"Xvfb", "xdotool"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) {
                if (qEnvironmentVariable("CI") == QLatin1String("true"))
                    QFAIL("Xvfb and xdotool are needed; ./build.sh test installs them");
                QSKIP("Xvfb or xdotool missing");
            }
        }
        // -noreset: the server would otherwise restart whenever its last client leaves, and
        // refuse the next program that connects meanwhile.
        m_xserver.start(QStringLiteral("Xvfb"),
                        {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"});
        QVERIFY(m_xserver.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(m_xserver.canReadLine(), 10000);
        m_display = QLatin1Char(':') + QString::fromLatin1(m_xserver.readLine()).trimmed();
    }

    void cleanupTestCase()
    {
        m_xserver.terminate();
        m_xserver.waitForFinished();
    }

    void noSoundSystemIsOneLine_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("line"); // what it says, once
        QTest::addRow("tessary") << "tessary"
                                 << "Tessary: no sound device; running silently";
        QTest::addRow("tessary-record") << "tessary-record"
                                        << "tessary-record: No microphone was found";
    }

    // On a machine without a sound server or card, each program says so in one line of its own;
    // the sound libraries below it add nothing (ALSA's would print eight).
    void noSoundSystemIsOneLine()
    {
        QFETCH(QString, program);
        QFETCH(QString, line);
        QTemporaryDir runtime;
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("SDL_AUDIODRIVER"));
        env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + runtime.filePath(QStringLiteral("none")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.start(qEnvironmentVariable("TESSARY_PROGRAM_DIR") + QLatin1Char('/') + program, {});
        QVERIFY(process.waitForStarted());
        QString said;
        const bool told = QTest::qWaitFor(
            [&] {
                said += QString::fromLocal8Bit(process.readAllStandardError());
                return said.contains(line) || process.state() == QProcess::NotRunning;
            },
            30000);
        QTest::qWait(300); // anything a library prints meanwhile
        said += QString::fromLocal8Bit(process.readAllStandardError());
        process.kill();
        process.waitForFinished(5000);
        QVERIFY2(told && said.count(line) == 1, qPrintable(said));
        QVERIFY2(!said.contains(QLatin1String("ALSA")), qPrintable(said));
    }

    // tessary-check reads fonts and pictures but builds no window: Qt's widgets are not even loaded.
    void contentCheckLoadsNoWidgets()
    {
        QProcess readelf;
        readelf.start(
            QStringLiteral("readelf"),
            {QStringLiteral("-d"), qEnvironmentVariable("TESSARY_PROGRAM_DIR") + QStringLiteral("/tessary-check")});
        QVERIFY(readelf.waitForFinished(10000));
        const QString needed = QString::fromUtf8(readelf.readAllStandardOutput());
        QVERIFY2(needed.contains(QLatin1String("libQt6Gui")), qPrintable(needed));
        QVERIFY2(!needed.contains(QLatin1String("libQt6Widgets")), qPrintable(needed));
    }

    void brokenCatalogueShowsOnlyTheMessage_data()
    {
        QTest::addColumn<QByteArray>("catalogue");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<QString>("expected");
        QTest::addRow("missing") << QByteArray() << true << "File not found";
        QTest::addRow("text count") << QByteArray("two\r\n") << false << "Type mismatch";
        QTest::addRow("cut short") << QByteArray("2\r\n\"a.png\",\"a\",\"a.wav\"\r\n") << false
                                   << "Input past end of file";
        // Notepad's "Unicode": a NUL beside every letter, none of which may reach the terminal.
        QTest::addRow("saved as UTF-16") << QByteArray("\xFF\xFE"
                                                       "2\0"
                                                       "3\0\r\0\n\0",
                                                       10)
                                         << false << "Type mismatch";
    }

    void brokenCatalogueShowsOnlyTheMessage()
    {
        QFETCH(QByteArray, catalogue);
        QFETCH(bool, missing);
        QFETCH(QString, expected);
        const QString folder = makeProgramFolder(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'), false);
        if (!missing) {
            QFile file(folder + QStringLiteral("/picdata.txt"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(catalogue);
        }
        QProcess program;
        startProgram(program, folder + QStringLiteral("/tessary"), QDir::rootPath());
        const Window box = waitForWindow(program, QStringLiteral("Tessary"));
        if (box.id.isEmpty())
            QFAIL(qPrintable(QStringLiteral("no message box, or another window came first; stderr: ")
                             + QString::fromUtf8(program.readAllStandardError())));
        run(QStringLiteral("xdotool"), {"windowfocus", "--sync", box.id, "key", "Return"}, m_display);
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        const QString err = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(err.contains(expected) && err.contains(folder + QStringLiteral("/picdata.txt")), qPrintable(err));
        QVERIFY2(!hasControlCharacters(err), qPrintable(err));
    }

    // The three programs alike: help and version need no display; anything else on the command
    // line that a program does not take is refused with the usage and status 2; with no display
    // to show its windows on, a program that has windows says so instead of aborting, and
    // tessary-check, which has none, runs. Qt's notice of a missing XDG_RUNTIME_DIR is not passed
    // on.
    void commandLine_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("environment"); // NAME=value, or NAME alone to unset it
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");    // what standard output starts with; empty: nothing on it
        QTest::addColumn<QString>("err");    // what standard error starts with; empty: nothing on it
        QTest::addColumn<QString>("errEnd"); // and what it ends with

        const QStringList withDisplay;
        const QStringList noDisplay{"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"};
        const QString helpEnd = QStringLiteral("  -v, --version  show the version and exit\n");
        for (const QString program : {"tessary", "tessary-check", "tessary-record"}) {
            const bool tool = program != QLatin1String("tessary");
            const QString usage = QStringLiteral("Usage: %1 [--help | --version]%2\n")
                                      .arg(program,
                                           program == QLatin1String("tessary-check")
                                               ? QStringLiteral(" [FOLDER | FOLDER/picdata.txt]")
                                               : tool ? QStringLiteral(" [FOLDER]")
                                                      : QString());
            const QString version = (tool ? program : QStringLiteral("Tessary"))
                + QStringLiteral(" " TESSARY_VERSION "\n");
            const QString noDesktop = (tool ? program : QStringLiteral("Tessary"))
                + QStringLiteral(" needs a graphical desktop: no display found\n");
            const auto row = [&](const char *name) -> QTestData & {
                return QTest::addRow("%s: %s", qPrintable(program), name) << program;
            };

            row("--help") << QStringList{"--help"} << withDisplay << 0 << usage << ""
                          << "";
            row("-h, no display") << QStringList{"-h"} << noDisplay << 0 << usage << ""
                                  << "";
            row("--version") << QStringList{"--version"} << withDisplay << 0 << version << ""
                             << "";
            row("-v, no display") << QStringList{"-v"} << noDisplay << 0 << version << ""
                                  << "";
            row("unknown option") << QStringList{"--bogus"} << withDisplay << 2 << ""
                                  << program + ": unknown option \"--bogus\"\n\n" + usage << helpEnd;
            row("unknown option, no display") << QStringList{"--bogus"} << noDisplay << 2 << ""
                                              << program + ": unknown option \"--bogus\"\n\n" + usage << helpEnd;
            row("help and more") << QStringList{"--help", "--bogus"} << withDisplay << 2 << ""
                                 << program + ": unknown option \"--bogus\"\n\n" + usage << helpEnd;
            if (tool) {
                row("two folders") << QStringList{"here", "there"} << withDisplay << 2 << ""
                                   << program + ": unexpected argument \"there\"\n\n" + usage << helpEnd;
                row("help and a folder") << QStringList{"--help", "here"} << noDisplay << 2 << ""
                                         << program + ": unexpected argument \"here\"\n\n" + usage << helpEnd;
                row("switch access") << QStringList{"--scan"} << withDisplay << 2 << ""
                                     << program + ": unknown option \"--scan\"\n\n" + usage << helpEnd;
            } else {
                row("an argument") << QStringList{"picdata.txt"} << withDisplay << 2 << ""
                                   << program + ": unexpected argument \"picdata.txt\"\n\n" + usage << helpEnd;
                // A step time that is no number, or outside 0.5 to 10 seconds.
                const QString scanWhy = program
                    + QStringLiteral(": --scan takes the seconds between two steps, from 0.5 to 10 ");
                for (const char *wrong :
                     {"--scan=", "--scan=fast", "--scan=0.4", "--scan=10.5", "--scan=-1", "--scan=nan"})
                    row(wrong) << QStringList{wrong} << withDisplay << 2 << ""
                               << scanWhy + QLatin1Char('"') + QLatin1String(wrong) + "\"\n\n" + usage << helpEnd;
                row("--scan and help") << QStringList{"--help", "--scan"} << noDisplay << 2 << ""
                                       << program + ": unknown option \"--scan\"\n\n" + usage << helpEnd;
                row("--scan=2, no display")
                    << QStringList{"--scan=2"} << noDisplay << 1 << "" << noDesktop << noDesktop;
                row("--scan, --two-switches, --keep, no display")
                    << QStringList{"--scan=0.5", "--two-switches", "--keep"} << noDisplay << 1 << "" << noDesktop
                    << noDesktop;
            }
            if (program == QLatin1String("tessary-check")) {
                // Its own folder's content, shipped whole.
                const QString passes = QStringLiteral("Checking ") + qEnvironmentVariable("TESSARY_PROGRAM_DIR")
                    + QLatin1Char('\n');
                row("no display") << QStringList{} << noDisplay << 0 << passes << ""
                                  << "";
                row("no display, xcb asked for")
                    << QStringList{} << (noDisplay + QStringList{"QT_QPA_PLATFORM=xcb"}) << 0 << passes << ""
                    << "";
                continue;
            }
            row("no display") << QStringList{} << noDisplay << 1 << "" << noDesktop << noDesktop;
            if (tool)
                row("no display, a folder given")
                    << QStringList{"here"} << noDisplay << 1 << "" << noDesktop << noDesktop;
            row("no display, xcb asked for") << QStringList{} << (noDisplay + QStringList{"QT_QPA_PLATFORM=xcb"}) << 1
                                             << "" << noDesktop << noDesktop;
            // Named but not there: Qt's platform plugins find no server and say so first.
            row("a display that is not there")
                << QStringList{} << QStringList{"DISPLAY=127.0.0.1:63", "WAYLAND_DISPLAY"} << 1 << ""
                << "qt.qpa." << noDesktop;
        }
    }

    void commandLine()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, args);
        QFETCH(QStringList, environment);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QFETCH(QString, errEnd);

        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM")); // as on a desktop
        for (const QString &setting : environment) {
            if (setting.contains(QLatin1Char('=')))
                env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
            else
                env.remove(setting);
        }
        process.setProcessEnvironment(env);
        process.start(qEnvironmentVariable("TESSARY_PROGRAM_DIR") + QLatin1Char('/') + program, args);
        QVERIFY(process.waitForStarted());
        // Each of these ends by itself at once, but for tessary-check's reading of the whole
        // shipped content (slow under a sanitizer); a program that starts its windows instead is
        // ended.
        if (!process.waitForFinished(program == QLatin1String("tessary-check") ? 120000 : 15000)) {
            process.kill();
            process.waitForFinished();
            QFAIL("the program did not end by itself");
        }
        const QString standardOutput = QString::fromUtf8(process.readAllStandardOutput());
        const QString standardError = QString::fromUtf8(process.readAllStandardError());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), status);
        if (out.isEmpty())
            QCOMPARE(standardOutput, QString());
        else
            QVERIFY2(standardOutput.startsWith(out), qPrintable(standardOutput));
        if (err.isEmpty())
            QCOMPARE(standardError, QString());
        else
            QVERIFY2(standardError.startsWith(err) && standardError.endsWith(errEnd), qPrintable(standardError));
        // No window came up meanwhile.
        QVERIFY(windowsOf(process.processId()).isEmpty());
    }

    // A Wayland desktop named, and no X display to fall back to: without Qt's Wayland plugin the
    // program says what to install; with it, a desktop that is not there is no display. Qt speaks
    // first in its own words, which differ with the plugin. The plugin is hidden from a copy of
    // the program by a qt.conf beside it that names a plugin folder holding only X's, so both
    // ways run wherever the plugin is installed (as the tests install it).
    void waylandDesktop_data()
    {
        QTest::addColumn<bool>("hidePlugin");
        QTest::addColumn<QString>("errEnd");
        const bool installed = !QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"))
                                    .entryList({QStringLiteral("libqwayland*")}, QDir::Files)
                                    .isEmpty();
        const QString noDesktop = QStringLiteral("Tessary needs a graphical desktop: no display found\n");
        const QString noPlugin = QStringLiteral(
            "Tessary cannot show its windows on this Wayland desktop without Qt's Wayland plugin: install "
            "qt6-wayland, or start it with QT_QPA_PLATFORM=xcb\n");
        QTest::addRow("a Wayland display that is not there") << false << (installed ? noDesktop : noPlugin);
        QTest::addRow("Qt's Wayland plugin not installed") << true << noPlugin;
    }

    void waylandDesktop()
    {
        QFETCH(bool, hidePlugin);
        QFETCH(QString, errEnd);

        QString program = qEnvironmentVariable("TESSARY_PROGRAM_DIR") + QStringLiteral("/tessary");
        if (hidePlugin) {
            const QString folder = makeProgramFolder(QStringLiteral("no-wayland-plugin"), false);
            const QString platforms = folder + QStringLiteral("/plugins/platforms");
            QVERIFY(QDir().mkpath(platforms));
            const QString xcb = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqxcb.so");
            QVERIFY(QFile::link(xcb, platforms + QStringLiteral("/libqxcb.so")));
            QFile conf(folder + QStringLiteral("/qt.conf"));
            QVERIFY(conf.open(QIODevice::WriteOnly));
            conf.write("[Paths]\nPlugins=" + QFile::encodeName(folder) + "/plugins\n");
            conf.close();
            program = folder + QStringLiteral("/tessary");
        }
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("XDG_SESSION_TYPE"));
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("tessary-test-none"));
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        process.setProcessEnvironment(env);
        process.start(program, {});
        QVERIFY(process.waitForStarted());
        if (!process.waitForFinished(15000)) {
            process.kill();
            process.waitForFinished();
            QFAIL("the program did not end by itself");
        }
        const QString standardError = QString::fromUtf8(process.readAllStandardError());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QVERIFY2(standardError.endsWith(errEnd), qPrintable(standardError));
        QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()), QString());
    }

    // Started through a link from another folder, it finds its content beside its real file;
    // and the audio library leaves SIGTERM and SIGINT to end it at once.
    void startsFromAnywhereAndEndsOnSignals_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addRow("SIGTERM") << SIGTERM;
        QTest::addRow("SIGINT") << SIGINT;
    }

    void startsFromAnywhereAndEndsOnSignals()
    {
        QFETCH(int, signal);
        const QString folder = makeProgramFolder(QStringLiteral("good-%1").arg(signal), true);
        const QString link = m_root.path() + QStringLiteral("/link-%1").arg(signal);
        QVERIFY(QFile::link(folder + QStringLiteral("/tessary"), link));
        QProcess program;
        startProgram(program, link, QDir::rootPath());
        // The splash has no caption; the window system falls back to the program's name.
        const Window splash = waitForWindow(program, QStringLiteral("Tessary"));
        QVERIFY(!splash.id.isEmpty());
        QTest::qWait(500); // let the sound device open
        QVERIFY(program.state() == QProcess::Running);
        // The splash itself, not a message: no title bar, 497 x 291 inside a one-pixel border.
        const QString geometry = run(QStringLiteral("xdotool"), {"getwindowgeometry", splash.id}, m_display);
        QVERIFY2(geometry.contains(QLatin1String("Geometry: 499x293")), qPrintable(geometry));
        ::kill(pid_t(program.processId()), signal);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(program.waitForFinished(5000));
        QVERIFY(clock.elapsed() < 2000);
        QCOMPARE(program.exitStatus(), QProcess::CrashExit); // ended by the signal itself
    }
};

QTEST_GUILESS_MAIN(ProgramProcessTest)
#include "ProgramProcessTest.moc"
