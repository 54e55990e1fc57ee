#pragma once

#include <QtGlobal>

// The clock the Match game reseeds from at every try; tests replace it with a fixed one.
class SeedClock
{
public:
    virtual ~SeedClock() = default;

    virtual quint64 seed() const = 0;
};
