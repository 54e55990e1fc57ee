#pragma once

#include "media/SampleFormat.h"
#include "media/SoundPlayer.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Plays WAV files through SDL's audio subsystem (audio only: no video, no events). The device
// is opened once and kept, fed silence between sounds, so a sound starts at the next device
// period and play() returns once its last sample has been heard. A missing or unreadable file
// plays DefaultChime; with no usable device every play() returns at once. Use from one thread.
//
// In the program, SDL itself is loaded on demand by media/SdlOnDemand.cpp: its stand-ins for
// the SDL functions called here load the library at their first call, on the opening thread
// once the splash is up, because SDL and the thirty-odd libraries it pulls in would otherwise
// load before the first window. Tests link SDL as usual.
class SdlSoundPlayer : public SoundPlayer
{
public:
    // Larger files are taken as unreadable: a spoken word is a few hundred kilobytes, and a
    // decoded sound is kept whole in memory.
    static constexpr qint64 maxFileBytes = qint64(256) << 20;

    SdlSoundPlayer();
    ~SdlSoundPlayer() override;

    SdlSoundPlayer(const SdlSoundPlayer &) = delete;
    SdlSoundPlayer &operator=(const SdlSoundPlayer &) = delete;

    // Opens the audio subsystem and the device on a background thread and returns at once;
    // the first play() waits for it. Without this call play() opens the device itself.
    void startOpening();

    void play(const QString &path) override;

    // The format the device plays once it is open (waits for the opening); nothing when
    // there is no usable device.
    std::optional<SampleFormat> deviceFormat();

private:
    using Clock = std::chrono::steady_clock;
    using Samples = std::vector<std::uint8_t>;

    // The sound the audio callback is handing out. Guarded by m_mutex.
    struct Playing
    {
        const Samples *samples = nullptr;
        std::size_t position = 0;
        Clock::time_point startedAt;  // callback that handed out the first frame
        Clock::time_point finishedAt; // callback that handed out the last frame
        long long lastFrames = 0;     // frames of the sound in that last callback
        bool handedOut = false;
    };

    enum class Opening { NotStarted, InProgress, Done };

    void open();
    void waitUntilOpen();
    std::optional<Samples> load(const QString &path) const;
    const Samples &chime();
    void playSamples(const Samples &samples);
    Clock::duration framesToDuration(long long frames) const;
    static void fillDevice(void *userdata, std::uint8_t *stream, int len);

    Opening m_opening = Opening::NotStarted;
    std::thread m_opener;

    bool m_audioInitialised = false;
    SDL_AudioDeviceID m_device = 0; // 0 when silent
    SampleFormat m_format;
    std::uint8_t m_silence = 0;
    long long m_latencyFrames = 0; // frames handed out but not yet heard when a callback runs
    std::optional<Samples> m_chime;

    std::mutex m_mutex;
    std::condition_variable m_handedOut;
    Playing m_playing;
};
