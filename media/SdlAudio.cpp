#include "media/SdlAudio.h"

#include "media/PulseDefaults.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace {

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
