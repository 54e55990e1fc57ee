#pragma once

#include "rules/RandomSource.h"
#include "rules/SeedClock.h"

#include <QList>
#include <stdexcept>

// A clock that reads the same seed every time, as two tries in one clock tick would.
class FixedClock : public SeedClock
{
public:
    explicit FixedClock(quint64 seed)
        : m_seed(seed)
    {
    }
    quint64 seed() const override { return m_seed; }

private:
    quint64 m_seed;
};

// A clock that moves on by a fixed step at every reading, from a fixed start, so runs repeat.
class SteppingClock : public SeedClock
{
public:
    SteppingClock(quint64 start, quint64 step)
        : m_next(start)
        , m_step(step)
    {
    }
    quint64 seed() const override
    {
        const quint64 seed = m_next;
        m_next += m_step;
        return seed;
    }

private:
    mutable quint64 m_next;
    quint64 m_step;
};
