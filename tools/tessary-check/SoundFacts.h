#pragma once

#include "media/SampleFormat.h"
#include "media/WavDecoder.h"

// What a decoded sound holds for a listener: how long it plays, and whether anything can be
// heard. A word plays to its end while the program takes no input, so length matters as much
// as sound.
struct SoundFacts
{
    // Below this peak (about -60 dB of full scale) a sound counts as silent.
    static constexpr float silenceLevel = 0.001f;

    double seconds = 0;
    bool silent = true;

    // Samples as WavDecoder gives them in format, which must hold 32-bit floats.
    static SoundFacts of(const WavDecoder::Samples &samples, const SampleFormat &format);
};
