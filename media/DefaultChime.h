#pragma once

#include <vector>

// The sound played in place of a missing or unreadable sound file: a short soft two-tone
// chime, made in code so the program never depends on a file for it.
namespace DefaultChime {

inline constexpr int durationMs = 400;

// Mono float samples in [-1, 1] at `rate` frames per second, durationMs long.
std::vector<float> samples(int rate);

} // namespace DefaultChime
