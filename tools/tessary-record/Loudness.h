#pragma once

#include "Biquad.h"

#include <vector>

// Loudness as broadcasters measure it (ITU-R BS.1770, the measure of EBU R 128), for one
// channel: the samples are K-weighted (a gentle cut below 40 Hz and a 4 dB lift above 2 kHz,
// roughly as the ear hears), their mean square is taken over 400 ms blocks a 100 ms step apart,
// blocks quieter than -70 LUFS and then those more than 10 LU below the mean of the rest are
// left out, and the mean square of the blocks kept, in decibels, is the loudness in LUFS. A
// full-scale 1 kHz sine measures -3 LUFS. A sound shorter than one block is one block.
namespace Loudness {

// Samples in [-1, 1]. Minus infinity for silence (no block above -70 LUFS).
double integrated(const std::vector<double> &samples, int rate);

// 20 log10 of the largest magnitude; minus infinity for silence.
double peakDb(const std::vector<double> &samples);

// The K-weighting's two stages at a rate, from the analogue filters the standard's 48 kHz
// coefficients come from: the lift above 2 kHz, then the cut below 40 Hz.
Biquad::Coefficients shelfStage(int rate);
Biquad::Coefficients highPassStage(int rate);

} // namespace Loudness
