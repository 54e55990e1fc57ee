#include "fuzz/FuzzTargets.h"

#include <SDL.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string_view>

namespace {

// SDL is not built for coverage, so the fuzzer cannot see which of its paths an input took.
// libFuzzer reads these counters as coverage; one is bumped per kind of outcome SDL gives: the
// format, channels, rate and length it read, or the error it gave.
__attribute__((used, section("__libfuzzer_extra_counters"))) std::uint8_t sdlOutcomes[4096];

void noteSdlOutcome(const std::uint8_t *data, std::size_t size)
{
    if (size == 0 || size > 1u << 30)
        return;
    SDL_AudioSpec spec{};
    Uint8 *samples = nullptr;
    Uint32 length = 0;
    std::size_t key;
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(data, int(size)), 1, &spec, &samples, &length)) {
        key = std::size_t(spec.format) * 31 + spec.channels * 7 + std::bit_width(unsigned(spec.freq)) * 3
            + std::bit_width(length);
        SDL_FreeWAV(samples);
    } else {
        key = std::hash<std::string_view>{}(SDL_GetError());
    }
    ++sdlOutcomes[key % sizeof sdlOutcomes];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    noteSdlOutcome(data, size);
    const QString fault = FuzzTargets::wavDecoder(data, size);
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "WAV decoder: %s\n", qPrintable(fault));
        std::abort();
    }
    return 0;
}
