#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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
        const QString ids = run(QStringLiteral("xdotool"),
                                {"search", "--onlyvisible", "--pid", QString::number(pid)}, m_display);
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
                    QFile::copy(from.filePath(file), folder + QLatin1Char('/') + QLatin1String(sub) + QLatin1Char('/') + file);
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
        m_xserver.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"});
        QVERIFY(m_xserver.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(m_xserver.canReadLine(), 10000);
        m_display = QLatin1Char(':') + QString::fromLatin1(m_xserver.readLine()).trimmed();
    }

    void cleanupTestCase()
    {
        m_xserver.terminate();
        m_xserver.waitForFinished();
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
