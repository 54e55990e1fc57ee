#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

// Takes for the recording tests, made sample by sample at 22050 Hz: a background, a "word"
// (a tone with a few harmonics, as a voice has) at a place and level, its soft edges (hissed
// consonants, swelling and fading sounds), clicks and hum.
class TakeSynth
{
public:
    static constexpr int rate = 22050;

    explicit TakeSynth(double seconds = 3.0)
        : m_samples(std::size_t(seconds * rate), 0.0)
    {
    }

    static double amplitude(double db) { return std::pow(10.0, db / 20); }

    // The power of one frequency in samples, by Goertzel: (a N / 2)^2 for a sine of amplitude a.
    static double power(const std::vector<double> &samples, double hz, int sampleRate)
    {
        const double c = 2 * std::cos(2 * M_PI * hz / sampleRate);
        double s1 = 0, s2 = 0;
        for (double x : samples) {
            const double s = x + c * s1 - s2;
            s2 = s1;
            s1 = s;
        }
        return s1 * s1 + s2 * s2 - c * s1 * s2;
    }

    // White noise at this RMS level (dBFS), from a fixed seed.
    TakeSynth &noise(double db)
    {
        std::mt19937 random(7);
        std::normal_distribution<double> gauss(0.0, amplitude(db));
        for (double &s : m_samples)
            s += gauss(random);
        return *this;
    }
    // A voiced sound from `at` for `seconds`, its peak near `peakDb`, with 10 ms ramps.
    TakeSynth &word(double at, double seconds, double peakDb, double hz = 220)
    {
        const std::size_t from = std::size_t(at * rate);
        const std::size_t n = std::size_t(seconds * rate);
        const std::size_t ramp = rate / 100;
        for (std::size_t i = 0; i < n && from + i < m_samples.size(); ++i) {
            const double t = double(i) / rate;
            const double envelope = std::min({1.0, double(i) / ramp, double(n - 1 - i) / ramp});
            const double voice = 0.6 * std::sin(2 * M_PI * hz * t) + 0.3 * std::sin(4 * M_PI * hz * t)
                + 0.1 * std::sin(6 * M_PI * hz * t);
            m_samples[from + i] += amplitude(peakDb) * envelope * voice;
        }
        return *this;
    }
    // A voiced sound whose level glides from one level to another (in decibels, peaks), as a
    // hum swells into a word or a vowel fades out.
    TakeSynth &swell(double at, double seconds, double fromDb, double toDb, double hz = 220)
    {
        const std::size_t from = std::size_t(at * rate);
        const std::size_t n = std::size_t(seconds * rate);
        for (std::size_t i = 0; i < n && from + i < m_samples.size(); ++i) {
            const double t = double(i) / rate;
            const double db = fromDb + (toDb - fromDb) * double(i) / double(n);
            m_samples[from + i] += amplitude(db)
                * (0.6 * std::sin(2 * M_PI * hz * t) + 0.3 * std::sin(4 * M_PI * hz * t));
        }
        return *this;
    }
    // Breath noise at this RMS level (dBFS), starting and ending sharply: a hissed consonant
    // (the s of "sun", the sh of "sheep") or the release of a final t or p.
    TakeSynth &hiss(double at, double seconds, double db)
    {
        std::mt19937 random(unsigned(at * 1000) + 13);
        std::normal_distribution<double> gauss(0.0, amplitude(db));
        const std::size_t from = std::size_t(at * rate);
        for (std::size_t i = 0; i < std::size_t(seconds * rate) && from + i < m_samples.size(); ++i)
            m_samples[from + i] += gauss(random);
        return *this;
    }
    // Digital silence, as a stream gives before its first samples come.
    TakeSynth &silence(double at, double seconds)
    {
        const std::size_t from = std::size_t(at * rate);
        for (std::size_t i = 0; i < std::size_t(seconds * rate) && from + i < m_samples.size(); ++i)
            m_samples[from + i] = 0;
        return *this;
    }
    TakeSynth &tone(double at, double seconds, double peakDb, double hz)
    {
        const std::size_t from = std::size_t(at * rate);
        for (std::size_t i = 0; i < std::size_t(seconds * rate) && from + i < m_samples.size(); ++i)
            m_samples[from + i] += amplitude(peakDb) * std::sin(2 * M_PI * hz * double(i) / rate);
        return *this;
    }
    // A sharp knock, as a mouse button gives: a few milliseconds of decaying noise.
    TakeSynth &click(double at, double peakDb = -10)
    {
        std::mt19937 random(11);
        std::uniform_real_distribution<double> uniform(-1.0, 1.0);
        const std::size_t from = std::size_t(at * rate);
        for (std::size_t i = 0; i < std::size_t(0.02 * rate) && from + i < m_samples.size(); ++i)
            m_samples[from + i] += amplitude(peakDb) * std::exp(-double(i) / (0.004 * rate)) * uniform(random);
        return *this;
    }
    // Samples beyond full scale are clipped when the take is made, as a converter does.
    std::vector<std::int16_t> take() const
    {
        std::vector<std::int16_t> out;
        for (double s : m_samples)
            out.push_back(std::int16_t(std::clamp(std::lround(s * 32767.0), -32768L, 32767L)));
        return out;
    }

private:
    std::vector<double> m_samples;
};
