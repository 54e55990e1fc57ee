// bench_idle RUNS FLOOR PROGRAM: the CPU a program uses over 10 s of doing nothing, on the X
// display of $DISPLAY with a private PulseAudio server: FLOOR, a Qt window with one line of text,
// against PROGRAM on its menu once it has let go of its sound device (the splash hands over to
// the menu after 5 s; the device goes a few seconds after it last played). RUNS of each by
// turns. Prints "NAME cpu_percent P" with the median, in percent of one core, and for PROGRAM
// "streams S", the streams it still held on the server when measured (0: released).
#include "Median.h"
#include "media/PulseServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <unistd.h>

namespace {

constexpr int measuredMs = 10000;

// CPU time of a process, all its threads, in clock ticks.
long long cpuTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the command's closing parenthesis; utime and stime are the 12th and 13th.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
}

struct Run
{
    double cpuPercent = -1;
    int streams = 0;
};

// Starts the program, waits until it is at rest (at least `settleMs`, and none of its streams
// left on the server), then measures.
Run measure(const QString &program, int settleMs, PulseServer &server)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, {});
    Run run;
    if (!process.waitForStarted(10000))
        return run;
    QThread::msleep(settleMs);
    const QDeadlineTimer deadline(30000);
    while (server.streamCount() != 0 && !deadline.hasExpired())
        QThread::msleep(200);
    const long long before = cpuTicks(process.processId());
    QElapsedTimer timer;
    timer.start();
    QThread::msleep(measuredMs);
    const long long after = cpuTicks(process.processId());
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    run.streams = server.streamCount();
    if (before >= 0 && after >= before)
        run.cpuPercent = 100.0 * double(after - before) / double(sysconf(_SC_CLK_TCK)) / seconds;
    process.kill();
    process.waitForFinished(5000);
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RUNS FLOOR PROGRAM\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    PulseServer server;
    if (!server.start()) {
        std::fprintf(stderr, "no PulseAudio server: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    qputenv("SDL_AUDIODRIVER", "pulseaudio");
    std::vector<double> floor, program;
    int streams = 0;
    for (int r = 0; r < runs; ++r) {
        floor.push_back(measure(QString::fromLocal8Bit(argv[2]), 2000, server).cpuPercent);
        const Run run = measure(QString::fromLocal8Bit(argv[3]), 6000, server);
        program.push_back(run.cpuPercent);
        streams = std::max(streams, run.streams);
    }
    std::printf("%s cpu_percent %.3f\n", qPrintable(QFileInfo(QString::fromLocal8Bit(argv[2])).fileName()),
                median(floor, -1));
    std::printf("%s cpu_percent %.3f streams %d\n", qPrintable(QFileInfo(QString::fromLocal8Bit(argv[3])).fileName()),
                median(program, -1), streams);
    return 0;
}
