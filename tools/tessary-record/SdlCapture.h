#pragma once

#include "Microphone.h"

#include <SDL_audio.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

// Records from the default input device through SDL's capture API, mono 16-bit at the rate
// the takes are made at (SDL converts whatever the device gives), for at most maxSeconds:
// then the recording is full and takes nothing more. The device is open only while recording.
class SdlCapture : public Microphone
{
public:
    SdlCapture();
    ~SdlCapture() override;
    SdlCapture(const SdlCapture &) = delete;
    SdlCapture &operator=(const SdlCapture &) = delete;

    // Whether there is an input device: opens and closes it once, the first time asked.
    bool available() override;

    // Starts a new recording; false when no input device opens.
    bool start() override;
    // Stops and closes the device; the samples stay until the next start().
    void stop() override;
    bool isFull() const override { return m_full.load(); }
    bool isLost() const override;

    double takeLevel() override { return m_level.exchange(0); }

    std::vector<std::int16_t> samples() const override;

private:
    SDL_AudioDeviceID open();
    void close(SDL_AudioDeviceID device);
    static void take(void *userdata, std::uint8_t *stream, int len);

    int m_available = -1; // unknown
    SDL_AudioDeviceID m_device = 0;
    mutable std::mutex m_mutex;
    std::vector<std::int16_t> m_samples;
    std::atomic<bool> m_full{false};
    std::atomic<double> m_level{0};
};
