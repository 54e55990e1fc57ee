// bench_sound: how long SdlSoundPlayer::play takes beyond the sound's own length, and how much
// silence lies between two sounds played back to back. Through SDL's dummy driver (its clock),
// its disk driver (the samples it was given) and a private PulseAudio server with a null sink
// (recorded from the sink's monitor). Then, through PulseAudio and PipeWire, what resting and
// losing the device cost: the delay from play() to the start of a word with the device open
// and after it was released, play() while the server is down, and how soon words come back
// after the server does.
#include "Median.h"
#include "media/PulseServer.h"
#include "media/SdlSoundPlayer.h"
#include "media/WavDecoder.h"
#include "media/WavWriter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int rate = 48000;
const std::vector<int> lengthsMs = {100, 300, 1000};
constexpr int pairs = 10;

struct Figures
{
    double median = 0, min = 0, max = 0;
};

Figures figuresOf(std::vector<double> values)
{
    if (values.empty())
        return {};
    const auto [min, max] = std::minmax_element(values.cbegin(), values.cend());
    return {median(values), *min, *max};
}

void print(const char *what, const std::vector<double> &values)
{
    const Figures f = figuresOf(values);
    std::printf("  %-44s median %6.1f  min %6.1f  max %6.1f ms  (n=%zu)\n", what, f.median, f.min, f.max,
                values.size());
    std::fflush(stdout);
}

double msToPlay(SdlSoundPlayer &player, const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    player.play(path);
    return double(timer.nsecsElapsed()) / 1e6;
}

int repetitions(int ms)
{
    return ms >= 1000 ? 7 : 15;
}

// Call time minus the sound's length, for each length.
void measureCalls(SdlSoundPlayer &player, const QTemporaryDir &dir)
{
    for (const int ms : lengthsMs) {
        const QString path = dir.filePath(QStringLiteral("tone%1.wav").arg(ms));
        WavWriter::save(path, WavWriter::tone(44100, ms, {440, 440}));
        std::vector<double> over;
        for (int i = 0; i < repetitions(ms); ++i) {
            over.push_back(msToPlay(player, path) - ms);
            QThread::msleep(37); // land at varying points of the device period
        }
        print(qPrintable(QStringLiteral("play(%1 ms) - %1 ms").arg(ms)), over);
    }
}

// The silences shorter than 150 ms between sounding stretches of an output of `length` frames
// at `rate`, whose loudness at frame i is level(i) (0 to 1): the gaps inside each pair.
std::vector<double> gapsInside(std::size_t length, const std::function<double(std::size_t)> &level)
{
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    constexpr std::size_t longestDip = rate / 500;
    for (std::size_t i = 0; i < length; ++i) {
        if (level(i) <= 0.03)
            continue;
        if (!runs.empty() && i - runs.back().second <= longestDip)
            runs.back().second = i + 1;
        else
            runs.emplace_back(i, i + 1);
    }
    std::vector<double> gaps;
    for (std::size_t r = 1; r < runs.size(); ++r) {
        const double gap = 1000.0 * double(runs[r].first - runs[r - 1].second) / rate;
        if (gap < 150)
            gaps.push_back(gap);
    }
    return gaps;
}

// Pairs of 300 ms sounds, the second right after the first, 250 ms between pairs.
void playPairs(SdlSoundPlayer &player, const QString &first, const QString &second, std::vector<double> *secondCalls)
{
    for (int i = 0; i < pairs; ++i) {
        player.play(first);
        secondCalls->push_back(msToPlay(player, second) - 300);
        QThread::msleep(250);
    }
}

void dummyDriver(const QTemporaryDir &dir)
{
    std::printf("SDL dummy driver\n");
    qputenv("SDL_AUDIODRIVER", "dummy");
    SdlSoundPlayer player;
    player.startOpening();
    if (!player.deviceFormat()) {
        std::printf("  no device\n");
        return;
    }
    measureCalls(player, dir);
}

void diskDriver(const QTemporaryDir &dir, const QString &first, const QString &second)
{
    std::printf("SDL disk driver (the samples handed to the device)\n");
    const QString output = dir.filePath(QStringLiteral("disk.raw"));
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", output.toUtf8());
    std::vector<double> secondCalls;
    {
        SdlSoundPlayer player;
        if (!player.deviceFormat()) {
            std::printf("  no device\n");
            return;
        }
        playPairs(player, first, second, &secondCalls);
    }
    qunsetenv("SDL_DISKAUDIOFILE");
    QFile file(output);
    file.open(QIODevice::ReadOnly);
    const QByteArray raw = file.readAll();
    std::vector<float> stereo(std::size_t(raw.size()) / sizeof(float));
    std::memcpy(stereo.data(), raw.constData(), stereo.size() * sizeof(float));
    print("second of two: play(300 ms) - 300 ms", secondCalls);
    print("silence between two sounds",
          gapsInside(stereo.size() / 2, [&](std::size_t i) { return double(std::abs(stereo[2 * i])); }));
}

void pulseAudio(const QTemporaryDir &dir, const QString &first, const QString &second)
{
    std::printf("PulseAudio (private server, null sink, recorded from its monitor)\n");
    PulseServer server;
    if (!server.start()) {
        std::printf("  skipped: %s\n", qPrintable(server.errorString()));
        return;
    }
    qputenv("SDL_AUDIODRIVER", "pulseaudio");
    SdlSoundPlayer player;
    player.startOpening();
    if (!player.deviceFormat()) {
        std::printf("  no device\n");
        return;
    }
    // The program opens the device while its first window shows; the null sink first plays
    // out what it had queued before our stream came.
    QThread::msleep(2500);
    measureCalls(player, dir);

    if (!server.startRecording(rate)) {
        std::printf("  no recording: %s\n", qPrintable(server.errorString()));
        return;
    }
    std::vector<double> secondCalls;
    playPairs(player, first, second, &secondCalls);
    QThread::msleep(300);
    const std::vector<qint16> recording = server.stopRecording();
    print("second of two: play(300 ms) - 300 ms", secondCalls);
    print("silence between two sounds",
          gapsInside(recording.size(), [&](std::size_t i) { return std::abs(recording[i]) / 32768.0; }));
}

// The sounding stretches of a recording, apart by more than 100 ms of silence, as [first, end).
std::vector<std::pair<std::size_t, std::size_t>> soundingRuns(const std::vector<qint16> &recording)
{
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    for (std::size_t i = 0; i < recording.size(); ++i) {
        if (std::abs(recording[i]) <= 2)
            continue;
        if (!runs.empty() && i - runs.back().second < std::size_t(rate / 10))
            runs.back().second = i + 1;
        else
            runs.emplace_back(i, i + 1);
    }
    return runs;
}

// From play() to the first sample of the word heard, for a word played `pause` after the one
// before, whose play() returned when its last sample was heard: the silence between the two in
// the recording, less the time between that return and the call. With `pressed`, prepare() is
// called 100 ms before the word, as a child's press comes before the click.
std::vector<double> startDelays(PulseServer &server, SdlSoundPlayer &player, const QString &first,
                                const QString &second, std::chrono::milliseconds pause, bool pressed, int count)
{
    using Clock = std::chrono::steady_clock;
    if (!server.startRecording(rate))
        return {};
    std::vector<double> between;
    for (int i = 0; i < count; ++i) {
        player.play(first);
        const Clock::time_point returned = Clock::now();
        if (pressed) {
            std::this_thread::sleep_until(returned + pause - std::chrono::milliseconds(100));
            player.prepare();
        }
        std::this_thread::sleep_until(returned + pause);
        const Clock::time_point called = Clock::now();
        player.play(second);
        between.push_back(std::chrono::duration<double, std::milli>(called - returned).count());
        QThread::msleep(300); // keeps the pairs apart in the recording
    }
    const auto runs = soundingRuns(server.stopRecording());
    if (runs.size() != 2 * between.size()) {
        std::printf("  %zu sounds recorded instead of %zu: the server dropped some\n", runs.size(), 2 * between.size());
        return {};
    }
    std::vector<double> delays;
    for (std::size_t i = 0; i < between.size(); ++i)
        delays.push_back(1000.0 * double(runs[2 * i + 1].first - runs[2 * i].second) / rate - between[i]);
    return delays;
}

// A child clicking every 250 ms while the server dies and comes back, `count` times: how long
// each play() takes while it is down (at most one may wait for a sound that never ends), and
// how long after the server is back the first word starts.
void restarts(PulseServer &server, SdlSoundPlayer &player, const QString &word, int count)
{
    using Clock = std::chrono::steady_clock;
    struct Click
    {
        Clock::time_point at;
        double ms;
    };
    std::vector<double> down, back;
    std::vector<double> waits;
    for (int i = 0; i < count; ++i) {
        std::vector<Click> clicks;
        std::atomic<bool> clicking{true};
        std::thread child([&] {
            while (clicking) {
                const Clock::time_point at = Clock::now();
                clicks.push_back({at, msToPlay(player, word)});
                std::this_thread::sleep_until(at + std::chrono::milliseconds(250));
            }
        });
        QThread::msleep(500);
        const Clock::time_point killed = Clock::now();
        server.kill();
        QThread::msleep(1500);
        // The recorder keeps PulseAudio's idle null sink from holding the first word back.
        const bool up = server.start() && server.startRecording(rate);
        const Clock::time_point ready = Clock::now();
        QThread::msleep(3000);
        clicking = false;
        child.join();
        server.stopRecording();
        if (!up) {
            std::printf("  the server did not come back: %s\n", qPrintable(server.errorString()));
            return;
        }
        int waited = 0;
        for (const Click &click : clicks) {
            if (click.at >= killed && click.at < ready) {
                down.push_back(click.ms);
                waited += click.ms > 500;
            }
        }
        waits.push_back(waited);
        const auto heard = std::find_if(clicks.begin(), clicks.end(),
                                        [&](const Click &c) { return c.at >= killed && c.ms >= 300; });
        if (heard != clicks.end())
            back.push_back(std::max(0.0, std::chrono::duration<double, std::milli>(heard->at - ready).count()));
    }
    print("play() while the server is down", down);
    std::printf("  %-44s %s\n", "play() calls that waited, each time",
                [&] {
                    std::string list;
                    for (const double w : waits)
                        list += std::to_string(int(w)) + " ";
                    return list;
                }()
                    .c_str());
    print("first word after the server is back", back);
}

void restingAndLosing(const char *name, PulseServer::Daemon daemon, const char *driver, const QString &first,
                      const QString &second)
{
    std::printf("%s: resting and losing the device\n", name);
    PulseServer server(daemon);
    if (!server.start()) {
        std::printf("  skipped: %s\n", qPrintable(server.errorString()));
        return;
    }
    qputenv("SDL_AUDIODRIVER", driver);
    SdlSoundPlayer player;
    if (!player.deviceFormat()) {
        std::printf("  no device\n");
        return;
    }
    const auto rest = SdlSoundPlayer::releaseAfter + std::chrono::milliseconds(1500);
    print("play() to the word's start, device open",
          startDelays(server, player, first, second, std::chrono::milliseconds(1000), false, 7));
    print("play() to the word's start, after a rest", startDelays(server, player, first, second, rest, false, 7));
    print("the same, pressed 100 ms before", startDelays(server, player, first, second, rest, true, 7));
    restarts(server, player, first, 5);
}

void decoding()
{
    std::printf("Decoding alone (read and convert to float stereo 48000 Hz)\n");
    const WavWriter::Sound sound = WavWriter::tone(44100, 1000, {440, 660});
    const QByteArray bytes = WavWriter::bytes(sound);
    std::vector<double> times;
    for (int i = 0; i < 15; ++i) {
        QElapsedTimer timer;
        timer.start();
        const auto samples = WavDecoder::decode(bytes, SampleFormat{AUDIO_F32SYS, 2, rate});
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (!samples)
            return;
    }
    print("1 s of 16-bit stereo 44100 Hz", times);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.wav"));
    const QString second = dir.filePath(QStringLiteral("second.wav"));
    WavWriter::save(first, WavWriter::tone(rate, 300, {440}));
    WavWriter::save(second, WavWriter::tone(rate, 300, {880}));

    decoding();
    dummyDriver(dir);
    diskDriver(dir, first, second);
    pulseAudio(dir, first, second);
    restingAndLosing("PulseAudio", PulseServer::Daemon::PulseAudio, "pulseaudio", first, second);
    restingAndLosing("PipeWire through pipewire-pulse", PulseServer::Daemon::PipeWire, "pulseaudio", first, second);
    restingAndLosing("PipeWire through SDL's pipewire driver", PulseServer::Daemon::PipeWire, "pipewire", first,
                     second);
    return 0;
}
