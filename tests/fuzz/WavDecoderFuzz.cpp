#include "fuzz/FuzzTargets.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string_view>

namespace {

// SDL is not built for coverage, so the fuzzer cannot see which of its paths an input took.
// libFuzzer reads these counters as coverage; one is bumped for each error SDL gives, so that
// every way of failing counts as a path of its own.
__attribute__((used, section("__libfuzzer_extra_counters"))) std::uint8_t sdlErrors[4096];

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    SDL_ClearError();
    const QString fault = FuzzTargets::wavDecoder(data, size);
    ++sdlErrors[std::hash<std::string_view>{}(SDL_GetError()) % sizeof sdlErrors];
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "WAV decoder: %s\n", qPrintable(fault));
        std::abort();
    }
    return 0;
}
