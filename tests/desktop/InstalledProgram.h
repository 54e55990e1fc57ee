#pragma once

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QtTest>

// Runs installed copies of the programs the way a user would: through the links in bin/, from
// some other working directory.
namespace InstalledProgram {

// The splash hands over to the menu after five seconds; by then the catalogue has been read.
constexpr int pastTheSplashMs = 6500;

struct Run
{
    bool stillRunning = false; // after the splash: no fatal error ended it
    QStringList errors;        // "Tessary: ..." lines that report an error
    QString standardError;
};

// Starts program on the offscreen platform with silent sound, lets the splash hand over to the
// menu, then ends it with SIGTERM. The program reads no settings and no arguments but --help
// and --version, so this is all a test can ask of it; a fatal error prints "Tessary: <kind>; ..."
// before its message box.
inline Run toMenuAndOut(const QString &program)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(QDir::tempPath());
    process.start(program, {});
    Run run;
    if (!process.waitForStarted(10000))
        return run;
    run.stillRunning = !process.waitForFinished(pastTheSplashMs);
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(10000);
    }
    run.standardError = QString::fromLocal8Bit(process.readAllStandardError());
    for (const QString &line : run.standardError.split(QLatin1Char('\n'))) {
        // The sound player's one informational line names the driver it got.
        if (line.startsWith(QLatin1String("Tessary: ")) && !line.startsWith(QLatin1String("Tessary: sound through "))
            && !line.startsWith(QLatin1String("Tessary: no sound device")))
            run.errors << line;
    }
    return run;
}

struct Result
{
    int exitCode = -1;
    QString output; // standard output and error
};

inline Result run(const QString &program, const QStringList &args, int timeoutMs = 120000)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(QDir::tempPath());
    process.start(program, args);
    Result result;
    if (process.waitForStarted(10000) && process.waitForFinished(timeoutMs)
        && process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    result.output = QString::fromLocal8Bit(process.readAll());
    return result;
}

// A missing outside tool skips the test on a developer's machine and fails it in CI.
inline bool haveTool(const QString &tool)
{
    return !QStandardPaths::findExecutable(tool).isEmpty();
}

} // namespace InstalledProgram

#define REQUIRE_TOOL(tool)                                                                                             \
    do {                                                                                                               \
        if (!InstalledProgram::haveTool(QStringLiteral(tool))) {                                                       \
            if (qEnvironmentVariable("CI") == QLatin1String("true"))                                                   \
                QFAIL("needs " tool ", which is missing");                                                             \
            QSKIP("needs " tool);                                                                                      \
        }                                                                                                              \
    } while (false)
