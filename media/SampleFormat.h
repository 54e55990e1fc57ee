#pragma once

#include <SDL_audio.h>

// How samples lie in memory for a device: SDL sample format, interleaved channels, frame rate.
struct SampleFormat
{
    SDL_AudioFormat format = AUDIO_F32SYS;
    int channels = 2;
    int rate = 48000;

    int frameBytes() const { return int(SDL_AUDIO_BITSIZE(format) / 8) * channels; }
    bool operator==(const SampleFormat &) const = default;
};
