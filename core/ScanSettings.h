#pragma once

#include <QString>

// How a child who uses switches instead of a mouse goes through a window's choices. One switch:
// the highlight steps by itself every `stepMs`, and the switch (Space, Enter or a click) picks the
// highlighted choice. Two switches: Space moves the highlight, Enter picks.
struct ScanSettings
{
    enum class Mode { Off, OneSwitch, TwoSwitches };

    static constexpr int defaultStepMs = 2000;
    static constexpr int shortestStepMs = 500;
    static constexpr int longestStepMs = 10000;

    Mode mode = Mode::Off;
    int stepMs = defaultStepMs;

    bool isOn() const { return mode != Mode::Off; }
    bool operator==(const ScanSettings &) const = default;

    // A step time in seconds as a person writes it ("2", "0.5"); false when it is no number or
    // lies outside 0.5 to 10 s.
    static bool parseSeconds(const QString &text, int *stepMs);
};
