#include "Loudness.h"

#include "Biquad.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double blockSeconds = 0.4;
constexpr double stepSeconds = 0.1;
constexpr double absoluteGate = -70;
constexpr double relativeGate = -10;
// Makes a 997 Hz sine read its RMS level in dB: the K-weighting lifts it by 0.691 dB.
constexpr double offset = -0.691;

double toLufs(double meanSquare)
{
    return meanSquare > 0 ? offset + 10 * std::log10(meanSquare) : -std::numeric_limits<double>::infinity();
}

std::vector<double> kWeighted(std::vector<double> samples, int rate)
{
    Biquad::run(Loudness::shelfStage(rate), samples);
    Biquad::run(Loudness::highPassStage(rate), samples);
    return samples;
}

} // namespace

Biquad::Coefficients Loudness::shelfStage(int rate)
{
    const double k = std::tan(M_PI * 1681.974450955533 / rate);
    const double q = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0, 2 * (k * k - 1) / a0,
            (1 - k / q + k * k) / a0};
}

Biquad::Coefficients Loudness::highPassStage(int rate)
{
    const double k = std::tan(M_PI * 38.13547087602444 / rate);
    const double q = 0.5003270373238773;
    const double a0 = 1 + k / q + k * k;
    return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

double Loudness::integrated(const std::vector<double> &samples, int rate)
{
    const std::vector<double> weighted = kWeighted(samples, rate);
    const std::size_t total = weighted.size();
    const std::size_t block = std::min(total, std::size_t(std::lround(blockSeconds * rate)));
    const std::size_t step = std::size_t(std::lround(stepSeconds * rate));
    if (block == 0)
        return -std::numeric_limits<double>::infinity();

    std::vector<double> blocks;
    for (std::size_t start = 0; start + block <= total; start += step) {
        double sum = 0;
        for (std::size_t i = start; i < start + block; ++i)
            sum += weighted[i] * weighted[i];
        blocks.push_back(sum / double(block));
    }
    const auto gatedMean = [&blocks](double gate) {
        double sum = 0;
        int kept = 0;
        for (double z : blocks) {
            if (toLufs(z) > gate) {
                sum += z;
                ++kept;
            }
        }
        return kept > 0 ? sum / kept : 0.0;
    };
    const double aboveSilence = gatedMean(absoluteGate);
    if (aboveSilence <= 0)
        return -std::numeric_limits<double>::infinity();
    return toLufs(gatedMean(std::max(absoluteGate, toLufs(aboveSilence) + relativeGate)));
}

double Loudness::peakDb(const std::vector<double> &samples)
{
    double peak = 0;
    for (double s : samples)
        peak = std::max(peak, std::abs(s));
    return peak > 0 ? 20 * std::log10(peak) : -std::numeric_limits<double>::infinity();
}
