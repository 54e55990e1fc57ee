// The SDL functions the program calls, each loading SDL on first use. Linked into the program
// only (tests link SDL as usual), so that SDL and the thirty-odd libraries it brings (sound
// servers, codecs, Wayland) load on the sound thread once the splash is up instead of before
// the first window. Without SDL every call fails as SDL fails, and the program stays silent.
#include <SDL.h>

#include <mutex>

#include <dlfcn.h>

namespace {

void *library()
{
    static void *handle = nullptr;
    static std::once_flag once;
    std::call_once(once, [] { handle = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL); });
    return handle;
}

template <class Function>
Function *real(const char *name)
{
    void *sdl = library();
    return sdl ? reinterpret_cast<Function *>(dlsym(sdl, name)) : nullptr;
}

} // namespace

// Each function finds its real self once; the fallback is what SDL returns on failure.
#define TESSARY_SDL_REAL(name) static const auto real##name = real<decltype(name)>(#name)

extern "C" {

SDL_bool SDL_SetHint(const char *name, const char *value)
{
    TESSARY_SDL_REAL(SDL_SetHint);
    return realSDL_SetHint ? realSDL_SetHint(name, value) : SDL_FALSE;
}

int SDL_InitSubSystem(Uint32 flags)
{
    TESSARY_SDL_REAL(SDL_InitSubSystem);
    return realSDL_InitSubSystem ? realSDL_InitSubSystem(flags) : -1;
}

void SDL_QuitSubSystem(Uint32 flags)
{
    TESSARY_SDL_REAL(SDL_QuitSubSystem);
    if (realSDL_QuitSubSystem)
        realSDL_QuitSubSystem(flags);
}

SDL_AudioDeviceID SDL_OpenAudioDevice(const char *device, int iscapture, const SDL_AudioSpec *desired,
                                      SDL_AudioSpec *obtained, int allowed_changes)
{
    TESSARY_SDL_REAL(SDL_OpenAudioDevice);
    return realSDL_OpenAudioDevice ? realSDL_OpenAudioDevice(device, iscapture, desired, obtained, allowed_changes) : 0;
}

void SDL_CloseAudioDevice(SDL_AudioDeviceID dev)
{
    TESSARY_SDL_REAL(SDL_CloseAudioDevice);
    if (realSDL_CloseAudioDevice)
        realSDL_CloseAudioDevice(dev);
}

void SDL_PauseAudioDevice(SDL_AudioDeviceID dev, int pause_on)
{
    TESSARY_SDL_REAL(SDL_PauseAudioDevice);
    if (realSDL_PauseAudioDevice)
        realSDL_PauseAudioDevice(dev, pause_on);
}

SDL_AudioStatus SDL_GetAudioDeviceStatus(SDL_AudioDeviceID dev)
{
    TESSARY_SDL_REAL(SDL_GetAudioDeviceStatus);
    return realSDL_GetAudioDeviceStatus ? realSDL_GetAudioDeviceStatus(dev) : SDL_AUDIO_STOPPED;
}

const char *SDL_GetCurrentAudioDriver(void)
{
    TESSARY_SDL_REAL(SDL_GetCurrentAudioDriver);
    return realSDL_GetCurrentAudioDriver ? realSDL_GetCurrentAudioDriver() : nullptr;
}

SDL_RWops *SDL_RWFromFile(const char *file, const char *mode)
{
    TESSARY_SDL_REAL(SDL_RWFromFile);
    return realSDL_RWFromFile ? realSDL_RWFromFile(file, mode) : nullptr;
}

SDL_RWops *SDL_RWFromConstMem(const void *mem, int size)
{
    TESSARY_SDL_REAL(SDL_RWFromConstMem);
    return realSDL_RWFromConstMem ? realSDL_RWFromConstMem(mem, size) : nullptr;
}

void *SDL_LoadFile_RW(SDL_RWops *src, size_t *datasize, int freesrc)
{
    TESSARY_SDL_REAL(SDL_LoadFile_RW);
    return realSDL_LoadFile_RW ? realSDL_LoadFile_RW(src, datasize, freesrc) : nullptr;
}

void SDL_free(void *mem)
{
    TESSARY_SDL_REAL(SDL_free);
    if (realSDL_free)
        realSDL_free(mem);
}

SDL_AudioSpec *SDL_LoadWAV_RW(SDL_RWops *src, int freesrc, SDL_AudioSpec *spec, Uint8 **audio_buf, Uint32 *audio_len)
{
    TESSARY_SDL_REAL(SDL_LoadWAV_RW);
    return realSDL_LoadWAV_RW ? realSDL_LoadWAV_RW(src, freesrc, spec, audio_buf, audio_len) : nullptr;
}

void SDL_FreeWAV(Uint8 *audio_buf)
{
    TESSARY_SDL_REAL(SDL_FreeWAV);
    if (realSDL_FreeWAV)
        realSDL_FreeWAV(audio_buf);
}

SDL_AudioStream *SDL_NewAudioStream(SDL_AudioFormat src_format, Uint8 src_channels, int src_rate,
                                    SDL_AudioFormat dst_format, Uint8 dst_channels, int dst_rate)
{
    TESSARY_SDL_REAL(SDL_NewAudioStream);
    return realSDL_NewAudioStream
        ? realSDL_NewAudioStream(src_format, src_channels, src_rate, dst_format, dst_channels, dst_rate)
        : nullptr;
}

int SDL_AudioStreamPut(SDL_AudioStream *stream, const void *buf, int len)
{
    TESSARY_SDL_REAL(SDL_AudioStreamPut);
    return realSDL_AudioStreamPut ? realSDL_AudioStreamPut(stream, buf, len) : -1;
}

int SDL_AudioStreamFlush(SDL_AudioStream *stream)
{
    TESSARY_SDL_REAL(SDL_AudioStreamFlush);
    return realSDL_AudioStreamFlush ? realSDL_AudioStreamFlush(stream) : -1;
}

int SDL_AudioStreamAvailable(SDL_AudioStream *stream)
{
    TESSARY_SDL_REAL(SDL_AudioStreamAvailable);
    return realSDL_AudioStreamAvailable ? realSDL_AudioStreamAvailable(stream) : 0;
}

int SDL_AudioStreamGet(SDL_AudioStream *stream, void *buf, int len)
{
    TESSARY_SDL_REAL(SDL_AudioStreamGet);
    return realSDL_AudioStreamGet ? realSDL_AudioStreamGet(stream, buf, len) : -1;
}

void SDL_FreeAudioStream(SDL_AudioStream *stream)
{
    TESSARY_SDL_REAL(SDL_FreeAudioStream);
    if (realSDL_FreeAudioStream)
        realSDL_FreeAudioStream(stream);
}

} // extern "C"
