#pragma once

#include <cstdint>
#include <vector>

// Where takes come from: SdlCapture on the default input device; tests give their own.
class Microphone
{
public:
    // Takes are mono 16-bit at this rate, and at most this long.
    static constexpr int rate = 22050;
    static constexpr double maxSeconds = 3.0;
    // The level meter shows this many decibels below full scale, and falls back this fast:
    // a peak stays in sight, however briefly it came.
    static constexpr double meterRangeDb = 60;
    static constexpr double meterFallDbPerSecond = 30;

    // A level as the part of the meter it lights, 0 to 1, in decibels.
    static double meterFraction(double level);
    // What the meter shows `seconds` after it showed `shown`, when the loudest sample since was
    // `level`.
    static double meterAfter(double shown, double level, double seconds);

    virtual ~Microphone() = default;

    // Whether there is an input device at all.
    virtual bool available() = 0;
    // Starts a new take; false when no input device opens.
    virtual bool start() = 0;
    virtual void stop() = 0;
    // True once the take has reached its longest: the recording stops by itself.
    virtual bool isFull() const = 0;
    // True when the device went away while recording (unplugged, or its sound server ended):
    // nothing more comes, and the take ends there.
    virtual bool isLost() const = 0;
    // The loudest sample since the last call, 0 to 1.
    virtual double takeLevel() = 0;
    virtual std::vector<std::int16_t> samples() const = 0;
};
