#include "media/SdlAudio.h"

#include "media/PulseDefaults.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <mutex>

#include <dlfcn.h>

namespace {

void ignoreAlsaError(const char *, int, const char *, int, const char *, ...)
{
}

// SDL falls back on ALSA when there is no sound server, and ALSA's library prints its own
// errors for a machine with no card ("Unknown PCM default", eight lines). The programs say it
// once in their own words, so ALSA is asked to keep quiet. The library stays loaded, as SDL
// loads it too, so the setting holds.
void quietAlsa()
{
    static std::once_flag once;
    std::call_once(once, [] {
        void *library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return;
        using Handler = void (*)(const char *, int, const char *, int, const char *, ...);
        using SetHandler = int (*)(Handler);
        if (auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler")))
            set(ignoreAlsaError);
    });
}

// Whether SDL would try its PulseAudio driver: unless told which drivers to use, it does first.
bool mayUsePulse(const std::string &driver)
{
    if (!driver.empty())
        return driver == "pulseaudio";
    const char *wanted = std::getenv("SDL_AUDIODRIVER");
    return !wanted || !*wanted || std::strstr(wanted, "pulse") != nullptr;
}

// No server, or one with both defaults: SDL's driver copes. A server that has lost a default,
// or does not answer, is left alone until it has one again.
bool pulseIsSafe()
{
    const PulseDefaults defaults = PulseDefaults::ask();
    switch (defaults.answer) {
    case PulseDefaults::Answer::NoServer:
        return true;
    case PulseDefaults::Answer::Answered:
        return defaults.sink && defaults.source;
    case PulseDefaults::Answer::Silent:
        return false;
    }
    return false;
}

} // namespace

namespace SdlAudio {

bool start(const std::string &driver)
{
    // SDL must leave SIGINT and SIGTERM alone so that they still end the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (mayUsePulse(driver) && !pulseIsSafe())
        return false;
    quietAlsa();
    if (!driver.empty())
        SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!driver.empty())
        SDL_SetHint(SDL_HINT_AUDIODRIVER, nullptr);
    return started;
}

void stop()
{
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool isStandIn(const char *driver)
{
    return !driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "disk") == 0;
}

} // namespace SdlAudio
