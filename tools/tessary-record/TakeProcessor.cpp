#include "TakeProcessor.h"

#include "Biquad.h"
#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <numeric>

namespace {

using Take = TakeProcessor::Take;
using Verdict = TakeProcessor::Verdict;

constexpr std::size_t samplesOf(double seconds)
{
    return std::size_t(seconds * TakeProcessor::rate + 0.5);
}

bool clipped(const std::vector<std::int16_t> &raw)
{
    const auto count = std::count_if(raw.begin(), raw.end(),
                                     [](std::int16_t s) { return std::abs(int(s)) >= TakeProcessor::clippedLevel; });
    return std::size_t(count) > samplesOf(TakeProcessor::clippedSeconds);
}

// DC out, then hum and rumble.
std::vector<double> filtered(const std::vector<std::int16_t> &raw)
{
    std::vector<double> samples(raw.begin(), raw.end());
    const double mean = std::accumulate(samples.begin(), samples.end(), 0.0) / double(samples.size());
    for (double &s : samples)
        s = (s - mean) / 32768.0;
    Biquad::run(Biquad::highPass(TakeProcessor::rate, TakeProcessor::highPassHz, M_SQRT1_2), samples);
    return samples;
}

struct Span
{
    std::size_t begin = 0, end = 0; // samples
    std::size_t length() const { return end - begin; }
};

// The frames that are sound, as sample spans, clicks dropped. heard: whether any frame was.
std::vector<Span> soundSpans(const std::vector<double> &samples, bool &heard)
{
    heard = false;
    const std::size_t frame = samplesOf(TakeProcessor::frameSeconds);
    std::vector<double> levels;
    for (std::size_t start = 0; start + frame <= samples.size(); start += frame) {
        double sum = 0;
        for (std::size_t i = start; i < start + frame; ++i)
            sum += samples[i] * samples[i];
        levels.push_back(sum > 0 ? 10 * std::log10(sum / double(frame)) : -200.0);
    }
    if (levels.empty())
        return {};
    std::vector<double> sorted = levels;
    std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(sorted.size() / 10), sorted.end());
    const double background = sorted[sorted.size() / 10];
    const double loudest = *std::max_element(levels.begin(), levels.end());
    if (loudest < TakeProcessor::quietestVoiceDb || loudest - background < TakeProcessor::aboveBackgroundDb)
        return {};
    heard = true;
    const double threshold = std::max(loudest - TakeProcessor::belowLoudestDb,
                                      background + TakeProcessor::aboveBackgroundDb);

    std::vector<Span> spans;
    for (std::size_t f = 0; f < levels.size(); ++f) {
        if (levels[f] < threshold)
            continue;
        const Span here{f * frame, (f + 1) * frame};
        if (!spans.empty() && here.begin - spans.back().end <= samplesOf(TakeProcessor::bridgedSeconds))
            spans.back().end = here.end;
        else
            spans.push_back(here);
    }
    std::erase_if(spans, [](const Span &s) { return s.length() < samplesOf(TakeProcessor::clickSeconds); });
    return spans;
}

// The end of the spoken sound with its quiet release, if one follows: see releaseBelowLoudestDb.
std::size_t withRelease(const std::vector<double> &samples, std::size_t end)
{
    const std::size_t frame = samplesOf(TakeProcessor::frameSeconds);
    std::vector<double> levels;
    for (std::size_t start = 0; start + frame <= samples.size(); start += frame) {
        double sum = 0;
        for (std::size_t i = start; i < start + frame; ++i)
            sum += samples[i] * samples[i];
        levels.push_back(sum > 0 ? 10 * std::log10(sum / double(frame)) : -200.0);
    }
    // The background is the quietest tenth of what the microphone heard: digital silence (a
    // stream that had not started yet) is no background to stand out from.
    std::vector<double> heard;
    std::copy_if(levels.begin(), levels.end(), std::back_inserter(heard), [](double db) { return db > -150; });
    if (heard.empty())
        return end;
    std::nth_element(heard.begin(), heard.begin() + std::ptrdiff_t(heard.size() / 10), heard.end());
    const double threshold = std::max(*std::max_element(levels.begin(), levels.end()) - TakeProcessor::releaseBelowLoudestDb,
                                      heard[heard.size() / 10] + TakeProcessor::releaseAboveBackgroundDb);
    const std::size_t latest = end + samplesOf(TakeProcessor::longestReleaseSeconds);
    std::size_t last = end;
    for (std::size_t f = end / frame; f < levels.size() && (f + 1) * frame <= latest; ++f) {
        if (f * frame > last + samplesOf(TakeProcessor::releaseHoldSeconds))
            break;
        if (levels[f] >= threshold)
            last = std::max(last, (f + 1) * frame);
    }
    return last;
}

void fade(std::vector<double> &samples)
{
    const std::size_t length = std::min(samplesOf(TakeProcessor::fadeSeconds), samples.size() / 2);
    for (std::size_t i = 0; i < length; ++i) {
        const double gain = double(i) / double(length);
        samples[i] *= gain;
        samples[samples.size() - 1 - i] *= gain;
    }
}

// Peaks above the ceiling are turned down smoothly: the gain each sample needs is spread as a
// minimum over 10 ms each side and then averaged over no more than that, so every sample ends
// at or below the ceiling and the gain never jumps.
void limit(std::vector<double> &samples, double ceiling)
{
    const std::size_t reach = samplesOf(0.01);
    const std::size_t n = samples.size();
    std::vector<double> needed(n);
    for (std::size_t i = 0; i < n; ++i)
        needed[i] = std::abs(samples[i]) > ceiling ? ceiling / std::abs(samples[i]) : 1.0;
    if (std::all_of(needed.begin(), needed.end(), [](double g) { return g == 1.0; }))
        return;
    std::vector<double> spread(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t from = i >= reach ? i - reach : 0;
        const std::size_t to = std::min(n, i + reach + 1);
        spread[i] = *std::min_element(needed.begin() + std::ptrdiff_t(from), needed.begin() + std::ptrdiff_t(to));
    }
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t from = i >= reach ? i - reach : 0;
        const std::size_t to = std::min(n, i + reach + 1);
        const double sum = std::accumulate(spread.begin() + std::ptrdiff_t(from), spread.begin() + std::ptrdiff_t(to), 0.0);
        samples[i] *= sum / double(to - from);
    }
}

// Gain to the target loudness; the limiter takes a little of it back, so the gain is raised
// by what it took until the two agree.
std::vector<double> normalised(const std::vector<double> &samples)
{
    const double ceiling = std::pow(10.0, TakeProcessor::ceilingDb / 20);
    double gainDb = TakeProcessor::targetLufs - Loudness::integrated(samples, TakeProcessor::rate);
    std::vector<double> out;
    for (int round = 0; round < 6; ++round) {
        const double gain = std::pow(10.0, gainDb / 20);
        out = samples;
        for (double &s : out)
            s *= gain;
        limit(out, ceiling);
        const double shortBy = TakeProcessor::targetLufs - Loudness::integrated(out, TakeProcessor::rate);
        if (std::abs(shortBy) < 0.05)
            break;
        gainDb += shortBy;
    }
    return out;
}

} // namespace

TakeProcessor::Take TakeProcessor::process(const std::vector<std::int16_t> &raw)
{
    Take take;
    if (raw.empty())
        return take;
    if (clipped(raw)) {
        take.verdict = Verdict::Clipped;
        return take;
    }
    const std::vector<double> samples = filtered(raw);
    bool heard = false;
    const std::vector<Span> spans = soundSpans(samples, heard);
    if (!heard)
        return take; // silent
    const Span spoken = spans.empty() ? Span{} : Span{spans.front().begin, withRelease(samples, spans.back().end)};
    take.spokenSeconds = double(spoken.length()) / rate;
    if (spoken.length() < samplesOf(shortestWordSeconds)) {
        take.verdict = Verdict::TooShort;
        return take;
    }

    const std::size_t margin = samplesOf(marginSeconds);
    const std::size_t begin = spoken.begin >= margin ? spoken.begin - margin : 0;
    const std::size_t end = std::min(samples.size(), spoken.end + margin);
    std::vector<double> word(samples.begin() + std::ptrdiff_t(begin), samples.begin() + std::ptrdiff_t(end));
    fade(word);
    word = normalised(word);

    take.verdict = Verdict::Kept;
    take.loudness = Loudness::integrated(word, rate);
    take.peakDb = Loudness::peakDb(word);
    take.samples.reserve(word.size());
    for (double s : word)
        take.samples.push_back(std::int16_t(std::clamp(std::lround(s * 32767.0), -32768L, 32767L)));
    return take;
}

QString TakeProcessor::refusal(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Kept:
        return {};
    case Verdict::Silent:
        return QStringLiteral("Nothing was heard: check the microphone and speak closer.");
    case Verdict::Clipped:
        return QStringLiteral("That was too loud and sounds distorted: speak a little further from the microphone "
                              "or more softly, and record the word again.");
    case Verdict::TooShort:
        return QStringLiteral("That was too short for a word: press Record, say the whole word, then wait or press "
                              "Stop.");
    }
    return {};
}
