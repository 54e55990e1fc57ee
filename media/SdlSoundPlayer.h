#pragma once

#include "media/SampleFormat.h"
#include "media/SoundPlayer.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Plays WAV files through SDL's audio subsystem (audio only: no video, no events). A sound
// starts at the next device period and play() returns once its last sample has been heard. A
// missing or unreadable file plays DefaultChime; with no usable device play() returns at once.
// Use from one thread.
//
// The device runs (on silence) only while sounds come: releaseAfter without one, a thread of
// the player's own closes it and stops SDL's audio, so the sound server can suspend the sink
// and nothing of ours runs; the next play() starts them again. A server without a default
// output or input counts as no device (SdlAudio::start). A device that goes away (its sound server ended, or a
// sound that never finishes playing) is reported once on stderr; later plays try to open it
// again, one try at most every retryAfter, so that sound comes back with the server and a
// missing one never holds up a step.
//
// In the program, SDL itself is loaded on demand by media/SdlOnDemand.cpp: its stand-ins for
// the SDL functions called here load the library at their first call, on the opening thread
// once the splash is up, because SDL and the thirty-odd libraries it pulls in would otherwise
// load before the first window. Tests link SDL as usual.
class SdlSoundPlayer : public SoundPlayer
{
public:
    // A child steps every few seconds; longer pauses let the machine rest.
    static constexpr std::chrono::seconds releaseAfter{3};
    static constexpr std::chrono::seconds retryAfter{1};

    SdlSoundPlayer();
    ~SdlSoundPlayer() override;

    SdlSoundPlayer(const SdlSoundPlayer &) = delete;
    SdlSoundPlayer &operator=(const SdlSoundPlayer &) = delete;

    // Opens the audio subsystem and the device on the player's thread and returns at once; the
    // first play() waits for it. Without this call play() opens the device itself.
    void startOpening();

    void play(const QString &path) override;
    // Reopens a released device on the player's thread, so that the sound that follows need not
    // wait for the sound server to set up a stream; it is released again if none comes.
    void prepare() override;

    // The format the device plays (waits for the first opening); nothing while there is no
    // usable device.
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

    // NotTried: never opened; Open: running; Released: closed while idle, reopens at the next
    // sound; Missing: none to be had, tried again from m_nextTry on.
    enum class Device { NotTried, Open, Released, Missing };

    // All of these run with m_deviceMutex held.
    bool readyToPlay();
    bool tryToOpen();
    bool startAudio();
    void stopAudio();
    bool openDevice();
    void waitForFirstPeriod();
    void closeDevice();
    void loseDevice();

    void keepDevice();
    void startKeeper();
    std::optional<Samples> load(const QString &path) const;
    const Samples &chime();
    bool playSamples(const Samples &samples);
    Clock::duration framesToDuration(long long frames) const;
    static void fillDevice(void *userdata, std::uint8_t *stream, int len);

    // Guards the device and everything below that opens, closes and plays it; a play holds it
    // to its end, so the keeper never closes the device under a sound.
    std::mutex m_deviceMutex;
    std::condition_variable m_deviceUsed; // wakes the keeper: opened, played, or stopping
    std::thread m_keeper;
    bool m_stopping = false;
    bool m_prepare = false; // the keeper is to reopen a released device

    Device m_state = Device::NotTried;
    bool m_audioInitialised = false;
    std::string m_driver; // the one that worked first, kept when SDL's audio starts afresh
    SDL_AudioDeviceID m_device = 0;
    Clock::time_point m_lastUsed;
    Clock::time_point m_nextTry;
    SampleFormat m_format;
    std::uint8_t m_silence = 0;
    long long m_latencyFrames = 0; // frames handed out but not yet heard when a callback runs
    std::optional<Samples> m_chime;

    // Shared with the audio callback.
    std::mutex m_mutex;
    std::condition_variable m_handedOut; // also: the device asked for its first period
    bool m_deviceCalled = false;
    Playing m_playing;
};
