#include "Microphone.h"

#include <algorithm>
#include <cmath>

double Microphone::meterFraction(double level)
{
    if (level <= 0)
        return 0;
    return std::clamp(1.0 + 20 * std::log10(level) / meterRangeDb, 0.0, 1.0);
}

double Microphone::meterAfter(double shown, double level, double seconds)
{
    return std::max(meterFraction(level), shown - seconds * meterFallDbPerSecond / meterRangeDb);
}
