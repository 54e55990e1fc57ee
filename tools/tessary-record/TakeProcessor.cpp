#include "TakeProcessor.h"

#include "Biquad.h"
#include "Loudness.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdlib>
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

double levelDb(const std::vector<double> &samples, std::size_t begin, std::size_t length)
{
    double sum = 0;
    for (std::size_t i = begin; i < begin + length; ++i)
        sum += samples[i] * samples[i];
    return sum > 0 ? 10 * std::log10(sum / double(length)) : -200.0;
}

// What stands out of the take's background.
struct Sound
{
    bool heard = false;
    std::vector<Span> spans; // the frames clearly above the background, clicks dropped
    double quietDb = 0;      // the level that still counts as sound around them
};

// samples: the filtered take; started: where the stream's first sample that is not digital
// silence lies in it.
Sound soundOf(const std::vector<double> &samples, std::size_t started)
{
    Sound sound;
    const std::size_t frame = samplesOf(TakeProcessor::frameSeconds);
    std::vector<double> levels;
    for (std::size_t start = 0; start + frame <= samples.size(); start += frame)
        levels.push_back(levelDb(samples, start, frame));
    if (levels.empty())
        return sound;
    // The background is the quietest tenth of the frames. Digital silence before the first
    // sample is the stream starting, not the room: it is left out. (Silence after that, as a
    // null sink's monitor gives between sounds, is the background.)
    const std::size_t first = std::min(levels.size() - 1, started / frame);
    std::vector<double> pool(levels.begin() + std::ptrdiff_t(first), levels.end());
    std::nth_element(pool.begin(), pool.begin() + std::ptrdiff_t(pool.size() / 10), pool.end());
    const double background = pool[pool.size() / 10];
    const double loudest = *std::max_element(levels.begin(), levels.end());
    if (loudest < TakeProcessor::quietestVoiceDb || loudest - background < TakeProcessor::aboveBackgroundDb)
        return sound;
    sound.heard = true;
    const double threshold = std::max(loudest - TakeProcessor::belowLoudestDb,
                                      background + TakeProcessor::aboveBackgroundDb);
    sound.quietDb = std::max(loudest - TakeProcessor::quietBelowLoudestDb,
                             background + TakeProcessor::quietAboveBackgroundDb);

    for (std::size_t f = 0; f < levels.size(); ++f) {
        if (levels[f] < threshold)
            continue;
        const Span here{f * frame, (f + 1) * frame};
        if (!sound.spans.empty() && here.begin - sound.spans.back().end <= samplesOf(TakeProcessor::bridgedSeconds))
            sound.spans.back().end = here.end;
        else
            sound.spans.push_back(here);
    }
    std::erase_if(sound.spans, [](const Span &s) { return s.length() < samplesOf(TakeProcessor::clickSeconds); });
    return sound;
}

// The word's loud part widened to its quiet edges: a soft onset (the s of "sun", a hum rising
// into "moon") and a soft ending (a fading vowel, the t of "cat" after its moment of silence)
// are above the background but far below the vowels. Steps of a few milliseconds outwards
// take in every stretch at the quiet level that lies within the bridging distance, up to a
// reach on each side.
Span widened(const Span &loud, const std::vector<double> &samples, double quietDb)
{
    const std::size_t step = samplesOf(TakeProcessor::edgeStepSeconds);
    const std::size_t bridge = samplesOf(TakeProcessor::bridgedSeconds);
    const std::size_t reach = samplesOf(TakeProcessor::edgeReachSeconds);
    Span word = loud;
    for (std::size_t at = loud.begin; at >= step && loud.begin - (at - step) <= reach;) {
        at -= step;
        if (levelDb(samples, at, step) >= quietDb)
            word.begin = at;
        else if (word.begin - at > bridge)
            break;
    }
    for (std::size_t at = loud.end; at + step <= samples.size() && at + step - loud.end <= reach; at += step) {
        if (levelDb(samples, at, step) >= quietDb)
            word.end = at + step;
        else if (at - word.end > bridge)
            break;
    }
    // Sound in the last, partial step still counts.
    const std::size_t rest = samples.size() - word.end;
    if (rest > 0 && rest < step && levelDb(samples, word.end, rest) >= quietDb)
        word.end = samples.size();
    return word;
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
        const double sum = std::accumulate(spread.begin() + std::ptrdiff_t(from), spread.begin() + std::ptrdiff_t(to),
                                           0.0);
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
    const auto started = std::find_if(raw.begin(), raw.end(), [](std::int16_t s) { return s != 0; });
    const Sound sound = soundOf(samples, std::size_t(started - raw.begin()));
    if (!sound.heard)
        return take; // silent
    if (sound.spans.empty()) {
        take.verdict = Verdict::TooShort;
        return take;
    }
    const Span spoken = widened({sound.spans.front().begin, sound.spans.back().end}, samples, sound.quietDb);
    take.spokenSeconds = double(spoken.length()) / rate;
    if (spoken.length() < samplesOf(shortestWordSeconds)) {
        take.verdict = Verdict::TooShort;
        return take;
    }
    // Still sounding in its last moment: the take ended in the middle of the word.
    take.endsInSound = samples.size() - spoken.end < samplesOf(edgeStepSeconds);

    // The margins are counted from a step further out: the first step at the quiet level may
    // hold only the end of a sound that began in the step before it.
    const std::size_t margin = samplesOf(marginSeconds) + samplesOf(edgeStepSeconds);
    const std::size_t begin = spoken.begin >= margin ? spoken.begin - margin : 0;
    const std::size_t end = std::min(samples.size(), spoken.end + margin);
    std::vector<double> word(samples.begin() + std::ptrdiff_t(begin), samples.begin() + std::ptrdiff_t(end));
    fade(word);
    word = normalised(word);

    take.verdict = Verdict::Kept;
    take.from = begin;
    take.to = end;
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
        return QCoreApplication::translate("TakeProcessor",
                                           "Nothing was heard: check the microphone and speak closer.");
    case Verdict::Clipped:
        return QCoreApplication::translate(
            "TakeProcessor",
            "That was too loud and sounds distorted: speak a little further from the microphone "
            "or more softly, and record the word again.");
    case Verdict::TooShort:
        return QCoreApplication::translate(
            "TakeProcessor",
            "That was too short for a word: press Record, say the whole word, then wait or press "
            "Stop.");
    }
    return {};
}
