#include "SdlCapture.h"

#include "media/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::size_t capacity = std::size_t(Microphone::rate * Microphone::maxSeconds);

} // namespace

SdlCapture::SdlCapture() = default;

SdlCapture::~SdlCapture()
{
    stop();
}

// SDL's audio runs only while the device is open: the player's restart after a server restart
// must not find it held, and its PulseAudio driver must not watch a server that may lose its
// devices meanwhile.
SDL_AudioDeviceID SdlCapture::open()
{
    if (!SdlAudio::start())
        return 0;
    // SDL's stand-ins when no sound system is there "record" endless silence: no microphone.
    SDL_AudioDeviceID device = 0;
    if (!SdlAudio::isStandIn(SDL_GetCurrentAudioDriver())) {
        SDL_AudioSpec wanted{};
        wanted.freq = rate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 1;
        wanted.samples = 512; // 23 ms: the meter moves smoothly
        wanted.callback = &SdlCapture::take;
        wanted.userdata = this;
        SDL_AudioSpec obtained{};
        device = SDL_OpenAudioDevice(nullptr, 1, &wanted, &obtained, 0);
    }
    if (device == 0)
        SdlAudio::stop();
    return device;
}

void SdlCapture::close(SDL_AudioDeviceID device)
{
    SDL_CloseAudioDevice(device); // waits for the callback to return
    SdlAudio::stop();
}

bool SdlCapture::available()
{
    if (m_available < 0) {
        const SDL_AudioDeviceID probe = m_device != 0 ? m_device : open();
        m_available = probe != 0 ? 1 : 0;
        if (probe != 0 && probe != m_device)
            close(probe);
    }
    return m_available == 1;
}

bool SdlCapture::start()
{
    stop();
    {
        const std::lock_guard lock(m_mutex);
        m_samples.clear();
        m_samples.reserve(capacity);
    }
    m_full = false;
    m_level = 0;
    m_device = open();
    m_available = m_device != 0 ? 1 : 0;
    if (m_device == 0)
        return false;
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

void SdlCapture::stop()
{
    if (m_device == 0)
        return;
    close(m_device);
    m_device = 0;
    m_level = 0;
}

bool SdlCapture::isLost() const
{
    // SDL stops a device whose backend reports it gone.
    return m_device != 0 && SDL_GetAudioDeviceStatus(m_device) == SDL_AUDIO_STOPPED;
}

std::vector<std::int16_t> SdlCapture::samples() const
{
    const std::lock_guard lock(m_mutex);
    return m_samples;
}

void SdlCapture::take(void *userdata, std::uint8_t *stream, int len)
{
    auto *self = static_cast<SdlCapture *>(userdata);
    const std::size_t count = std::size_t(len) / sizeof(std::int16_t);
    std::vector<std::int16_t> buffer(count);
    std::memcpy(buffer.data(), stream, count * sizeof(std::int16_t));
    int peak = 0;
    for (std::int16_t s : buffer)
        peak = std::max(peak, std::abs(int(s)));
    const std::lock_guard lock(self->m_mutex);
    if (self->m_full)
        return;
    const std::size_t room = capacity - self->m_samples.size();
    self->m_samples.insert(self->m_samples.end(), buffer.begin(),
                           buffer.begin() + std::ptrdiff_t(std::min(room, count)));
    // The loudest since the meter last looked: buffers may come in a burst between two looks.
    const double level = peak / 32768.0;
    if (level > self->m_level.load())
        self->m_level = level;
    if (self->m_samples.size() >= capacity)
        self->m_full = true;
}
