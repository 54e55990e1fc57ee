#pragma once

#include "rules/SeedClock.h"

// Seeds from the local time of day in nanoseconds, so two tries within one second still get
// different seeds.
class TimeOfDayClock : public SeedClock
{
public:
    quint64 seed() const override;
};
