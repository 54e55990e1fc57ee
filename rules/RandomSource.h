#pragma once

#include <QtGlobal>

// Where the Match game's draws come from; tests script it, the game uses StdRandomSource.
class RandomSource
{
public:
    virtual ~RandomSource() = default;

    virtual void reseed(quint64 seed) = 0;
    // A single-precision value uniform on [0, 1); never 1.
    virtual float next() = 0;
};
