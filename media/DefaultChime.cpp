#include "media/DefaultChime.h"

#include <algorithm>
#include <cmath>

std::vector<float> DefaultChime::samples(int rate)
{
    if (rate <= 0)
        return {};
    const int frames = int(std::lround(double(rate) * durationMs / 1000.0));
    std::vector<float> out(std::size_t(frames), 0.0f);

    // A bell-like A5 with its fifth above, the upper partial dying faster; peaks near -9 dBFS.
    constexpr double pi = 3.14159265358979323846;
    constexpr double lowHz = 880.0, highHz = 1318.5;
    constexpr double lowLevel = 0.22, highLevel = 0.14;
    constexpr double lowDecay = 0.11, highDecay = 0.06; // seconds to fall to 1/e
    constexpr double attack = 0.004, release = 0.03;    // short ramps so neither end clicks
    const double length = double(frames) / rate;

    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        const double envelope = std::min({1.0, t / attack, (length - t) / release});
        const double low = lowLevel * std::exp(-t / lowDecay) * std::sin(2 * pi * lowHz * t);
        const double high = highLevel * std::exp(-t / highDecay) * std::sin(2 * pi * highHz * t);
        out[std::size_t(i)] = float(std::max(0.0, envelope) * (low + high));
    }
    return out;
}
