#include "media/SdlSoundPlayer.h"

#include "media/DefaultChime.h"
#include "media/SdlAudio.h"
#include "media/SoundFile.h"
#include "media/WavDecoder.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Asked of the device; any driver may change format, channels and rate, and we convert to
// what it gives. A small period keeps the delay between a call and the sound short.
constexpr int wantedRate = 48000;
constexpr int wantedChannels = 2;
constexpr int wantedPeriodFrames = 512;

// A device that stops asking for samples must not hang the program: this long after the sound
// should have ended, it counts as lost. (SDL's PipeWire driver never reports a server that
// went away; it just stops asking. PulseAudio's null sink may first play out 2 s it had
// queued.)
constexpr std::chrono::seconds giveUpAfter{3};
// A device that has not asked for samples by then is taken as it is.
constexpr std::chrono::milliseconds firstCallbackWithin{200};

void reportDriver(const char *driver)
{
    static std::once_flag once;
    std::call_once(once, [driver] {
        if (driver)
            std::fprintf(stderr, "Tessary: sound through %s\n", driver);
        else
            std::fputs("Tessary: no sound device; running silently\n", stderr);
    });
}

void reportLost()
{
    std::fputs("Tessary: sound device lost; running silently until it is back\n", stderr);
}

// How many periods lie between the callback that fills a period and the moment that period is
// heard. dummy and disk take it as soon as it is filled. A real backend holds it behind what it
// has queued already: SDL asks PulseAudio for one period of latency in all, and on a null sink
// a period's first sample reached the sink's monitor 5 to 8 ms after the callback filled it.
int periodsInFlight(const char *driver)
{
    return SdlAudio::isStandIn(driver) ? 0 : 1;
}

// SDL's PipeWire driver at times loses the start of a new stream (seen on a null sink: up to
// 1024 frames of the first word after the server restarted): a sound waits for the first period
// to have gone out as silence. Through PulseAudio the first period plays whole.
bool dropsFirstPeriod(const char *driver)
{
    return driver && std::strcmp(driver, "pipewire") == 0;
}

} // namespace

SdlSoundPlayer::SdlSoundPlayer() = default;

SdlSoundPlayer::~SdlSoundPlayer()
{
    {
        const std::lock_guard lock(m_deviceMutex);
        m_stopping = true;
    }
    m_deviceUsed.notify_all();
    if (m_keeper.joinable())
        m_keeper.join();
    closeDevice();
    stopAudio();
}

void SdlSoundPlayer::startOpening()
{
    startKeeper();
}

void SdlSoundPlayer::startKeeper()
{
    if (m_keeper.joinable())
        return;
    try {
        m_keeper = std::thread([this] { keepDevice(); });
    } catch (...) {
        // No thread to be had: play() opens the device itself, and it stays open.
    }
}

void SdlSoundPlayer::keepDevice()
{
    std::unique_lock lock(m_deviceMutex);
    if (m_state == Device::NotTried)
        tryToOpen();
    while (!m_stopping) {
        if (m_prepare && m_state == Device::Released)
            tryToOpen();
        m_prepare = false;
        if (m_state != Device::Open) {
            m_deviceUsed.wait(lock);
            continue;
        }
        const Clock::time_point releaseAt = m_lastUsed + releaseAfter;
        if (Clock::now() < releaseAt) {
            m_deviceUsed.wait_until(lock, releaseAt);
            continue;
        }
        // SDL's audio goes too: its PulseAudio driver watches the server all the while, and
        // crashes should the server lose its last output meanwhile.
        closeDevice();
        stopAudio();
        m_state = Device::Released;
    }
}

bool SdlSoundPlayer::startAudio()
{
    // Starting afresh, stay with the driver that worked: while the sound server restarts, the
    // next one in SDL's list may be ALSA, which would take the sound card from the server.
    m_audioInitialised = SdlAudio::start(m_driver);
    return m_audioInitialised;
}

void SdlSoundPlayer::stopAudio()
{
    if (m_audioInitialised)
        SdlAudio::stop();
    m_audioInitialised = false;
}

bool SdlSoundPlayer::openDevice()
{
    SDL_AudioSpec wanted{};
    wanted.freq = wantedRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = wantedChannels;
    wanted.samples = wantedPeriodFrames;
    wanted.callback = &SdlSoundPlayer::fillDevice;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (m_device == 0)
        return false;

    const char *driver = SDL_GetCurrentAudioDriver();
    if (driver)
        m_driver = driver;
    const SampleFormat format{obtained.format, obtained.channels, obtained.freq};
    if (!(format == m_format))
        m_chime.reset();
    m_format = format;
    m_silence = obtained.silence;
    m_latencyFrames = static_cast<long long>(periodsInFlight(driver)) * obtained.samples;
    {
        const std::lock_guard lock(m_mutex);
        m_deviceCalled = false;
    }
    // Runs from now on, on silence, so that a sound starts at the next period.
    SDL_PauseAudioDevice(m_device, 0);
    if (dropsFirstPeriod(driver))
        waitForFirstPeriod();
    return true;
}

void SdlSoundPlayer::waitForFirstPeriod()
{
    std::unique_lock lock(m_mutex);
    m_handedOut.wait_for(lock, firstCallbackWithin, [this] { return m_deviceCalled; });
}

void SdlSoundPlayer::closeDevice()
{
    if (m_device != 0)
        SDL_CloseAudioDevice(m_device);
    m_device = 0;
}

bool SdlSoundPlayer::tryToOpen()
{
    // Always on SDL's audio started afresh: the server may have restarted, or lost its devices,
    // since the device was last open.
    stopAudio();
    const bool opened = startAudio() && openDevice();
    if (!opened) {
        stopAudio();
        if (m_state == Device::NotTried)
            reportDriver(nullptr);
        else if (m_state == Device::Released)
            reportLost();
        m_state = Device::Missing;
        m_nextTry = Clock::now() + retryAfter;
        return false;
    }
    if (m_state == Device::NotTried)
        reportDriver(m_driver.c_str());
    else if (m_state == Device::Missing)
        std::fprintf(stderr, "Tessary: sound through %s\n", m_driver.c_str());
    m_state = Device::Open;
    m_lastUsed = Clock::now();
    m_deviceUsed.notify_one();
    return true;
}

void SdlSoundPlayer::loseDevice()
{
    closeDevice();
    stopAudio();
    reportLost();
    m_state = Device::Missing;
    m_nextTry = Clock::now(); // the server may be back by the next sound already
}

bool SdlSoundPlayer::readyToPlay()
{
    switch (m_state) {
    case Device::Open:
        if (SDL_GetAudioDeviceStatus(m_device) == SDL_AUDIO_PLAYING)
            return true;
        loseDevice(); // gone since the last sound
        [[fallthrough]];
    case Device::Missing:
        return Clock::now() >= m_nextTry && tryToOpen();
    case Device::NotTried:
    case Device::Released:
        return tryToOpen();
    }
    return false;
}

void SdlSoundPlayer::prepare()
{
    // Called on the user interface thread: never wait there for the keeper, or for a sound.
    std::unique_lock lock(m_deviceMutex, std::try_to_lock);
    if (!lock.owns_lock() || m_state != Device::Released)
        return;
    m_prepare = true;
    lock.unlock();
    m_deviceUsed.notify_one();
}

std::optional<SampleFormat> SdlSoundPlayer::deviceFormat()
{
    const std::lock_guard lock(m_deviceMutex);
    if (m_state == Device::NotTried)
        tryToOpen();
    if (m_state == Device::Missing)
        return std::nullopt;
    return m_format;
}

void SdlSoundPlayer::play(const QString &path)
{
    try {
        std::unique_lock lock(m_deviceMutex);
        if (!readyToPlay())
            return;
        startKeeper();
        const std::optional<Samples> sound = load(path);
        const bool heard = playSamples(sound ? *sound : chime());
        // A sound that never finished, or a device that went away during it (the server ended).
        if (!heard || SDL_GetAudioDeviceStatus(m_device) != SDL_AUDIO_PLAYING)
            loseDevice();
        m_lastUsed = Clock::now();
        lock.unlock();
        m_deviceUsed.notify_one();
    } catch (...) {
        // A sound is never worth stopping the program for.
    }
}

std::optional<SdlSoundPlayer::Samples> SdlSoundPlayer::load(const QString &path) const
{
    const SoundFile::Read file = SoundFile::read(path);
    if (!file.ok())
        return std::nullopt;
    return WavDecoder::decode(file.bytes, m_format);
}

const SdlSoundPlayer::Samples &SdlSoundPlayer::chime()
{
    if (!m_chime) {
        const std::vector<float> mono = DefaultChime::samples(m_format.rate);
        const SampleFormat chimeFormat{AUDIO_F32SYS, 1, m_format.rate};
        m_chime =
            WavDecoder::convert(chimeFormat, mono.data(), mono.size() * sizeof(float), m_format).value_or(Samples{});
    }
    return *m_chime;
}

SdlSoundPlayer::Clock::duration SdlSoundPlayer::framesToDuration(long long frames) const
{
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(double(frames) / m_format.rate));
}

bool SdlSoundPlayer::playSamples(const Samples &samples)
{
    const long long frames = static_cast<long long>(samples.size() / std::size_t(m_format.frameBytes()));
    if (frames == 0)
        return true;

    std::unique_lock lock(m_mutex);
    m_playing = Playing{};
    m_playing.samples = &samples;
    const Clock::time_point deadline = Clock::now() + framesToDuration(frames) + giveUpAfter;
    const bool handedOut = m_handedOut.wait_until(lock, deadline, [this] { return m_playing.handedOut; });
    const Playing played = m_playing;
    m_playing = Playing{};
    lock.unlock();
    if (!handedOut)
        return false;

    // The last sample is heard once the periods in flight after its own period have played.
    // Never earlier than the sound's length after its first period: the dummy and disk
    // drivers round their period down to whole milliseconds and so run a little fast.
    const Clock::duration latency = framesToDuration(m_latencyFrames);
    const Clock::time_point byDevice = played.finishedAt + framesToDuration(played.lastFrames) + latency;
    const Clock::time_point byLength = played.startedAt + framesToDuration(frames) + latency;
    std::this_thread::sleep_until(std::max(byDevice, byLength));
    return true;
}

void SdlSoundPlayer::fillDevice(void *userdata, std::uint8_t *stream, int len)
{
    auto *self = static_cast<SdlSoundPlayer *>(userdata);
    const Clock::time_point now = Clock::now();
    const std::size_t length = std::size_t(std::max(len, 0));
    std::size_t copied = 0;
    {
        const std::lock_guard lock(self->m_mutex);
        if (!self->m_deviceCalled) {
            self->m_deviceCalled = true;
            self->m_handedOut.notify_one();
        }
        Playing &playing = self->m_playing;
        if (playing.samples && !playing.handedOut) {
            if (playing.position == 0)
                playing.startedAt = now;
            copied = std::min(length, playing.samples->size() - playing.position);
            std::memcpy(stream, playing.samples->data() + playing.position, copied);
            playing.position += copied;
            if (playing.position == playing.samples->size()) {
                playing.handedOut = true;
                playing.finishedAt = now;
                playing.lastFrames = static_cast<long long>(copied / std::size_t(self->m_format.frameBytes()));
                self->m_handedOut.notify_one();
            }
        }
    }
    std::memset(stream + copied, self->m_silence, length - copied);
}
