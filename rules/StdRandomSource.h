#pragma once

#include "rules/RandomSource.h"

#include <random>

// Draws from a Mersenne Twister, reseeded through a seed sequence so that nearby seeds (clock
// readings a few nanoseconds apart) still start unrelated sequences.
class StdRandomSource : public RandomSource
{
public:
    explicit StdRandomSource(quint64 seed = 0);

    void reseed(quint64 seed) override;
    float next() override;

    // The top 24 bits of an engine output as a float on the 2^-24 grid of [0, 1): every value
    // exact, each equally likely, the largest 1 - 2^-24.
    static float toUnit(quint32 bits);

private:
    std::mt19937 m_engine;
};
