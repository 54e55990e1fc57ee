#pragma once

#include "Microphone.h"

#include <QString>

#include <cstdint>
#include <vector>

// What becomes of one take from the microphone (22050 Hz, mono, 16-bit), before the parent
// hears it back: refused when it is clipped for more than a moment, when nothing stands out of
// its background, or when what stands out is shorter than a word; otherwise freed of its DC and
// of hum and rumble below speech (a gentle 80 Hz high-pass), trimmed to the whole word, its
// soft edges included, with a margin and fades at both ends, and brought to the loudness of the words Tessary ships
// (Loudness), with a peak limiter keeping it below full scale.
class TakeProcessor
{
public:
    static constexpr int rate = Microphone::rate;

    // The shipped pack's words, measured by Loudness: their median. (The pack is levelled by
    // RMS to -18 dBFS after a speech compressor, so their loudness spreads from -19.9 to -17.2
    // LUFS; the median is what a recorded word should match.)
    static constexpr double targetLufs = -18.6;
    static constexpr double ceilingDb = -1.0;

    static constexpr double highPassHz = 80;
    // A sample this close to full scale counts as clipped, and clipped samples adding up to
    // more than this are more than a moment.
    static constexpr int clippedLevel = 32700;
    static constexpr double clippedSeconds = 0.01;
    // Sound is a 10 ms frame louder than both of these: 35 dB below the loudest frame, and
    // 10 dB above the background (the quietest tenth of the frames, digital silence before the
    // first sound left out: that is the stream starting).
    static constexpr double frameSeconds = 0.01;
    static constexpr double belowLoudestDb = 35;
    static constexpr double aboveBackgroundDb = 10;
    // Around that loud part, the word's soft edges (a hissed onset, a fading vowel, a quiet
    // last sound after a short hold, as the p of "sheep" or the t of "cat") still count as sound
    // down to a quiet level: 60 dB below the loudest frame, and 6 dB above the background. They are looked for in 5 ms steps, up to 0.3 s out
    // from the loud part, across gaps no longer than the bridging distance.
    static constexpr double quietBelowLoudestDb = 60;
    static constexpr double quietAboveBackgroundDb = 6;
    static constexpr double edgeStepSeconds = 0.005;
    static constexpr double edgeReachSeconds = 0.3;
    // Nothing was heard when the loudest frame is below this, or no frame is sound.
    static constexpr double quietestVoiceDb = -50;
    // Stretches of sound closer than this are one; a stretch shorter than the click length
    // alone is a click (a mouse button, a knock) and is dropped.
    static constexpr double bridgedSeconds = 0.2;
    static constexpr double clickSeconds = 0.05;
    static constexpr double shortestWordSeconds = 0.15;
    static constexpr double marginSeconds = 0.05;
    static constexpr double fadeSeconds = 0.01;

    enum class Verdict { Kept, Silent, Clipped, TooShort };

    struct Take
    {
        Verdict verdict = Verdict::Silent;
        std::vector<std::int16_t> samples; // the word to keep, when kept
        double spokenSeconds = 0;          // the sound found, without the margins
        std::size_t from = 0, to = 0;      // where the kept samples lie in the take as recorded
        bool endsInSound = false;          // the word still sounded when the take ended
        double loudness = 0;               // LUFS of the kept samples
        double peakDb = 0;                 // of the kept samples

        bool kept() const { return verdict == Verdict::Kept; }
    };

    static Take process(const std::vector<std::int16_t> &raw);

    // What the parent is told about a take that was refused.
    static QString refusal(Verdict verdict);
};
