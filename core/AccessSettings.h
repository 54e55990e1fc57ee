#pragma once

#include <QString>
#include <array>

// How a child who cannot use a mouse and keys as others do plays, as a parent sets it once.
//
// Switch access: with one switch the highlight steps by itself every `stepMs`, and the switch
// (Space, Enter or a click) picks the highlighted choice; with two switches Space moves the
// highlight and Enter picks. Two timings help a child whose presses are unsteady: a press counts
// only once the switch has been held `holdMs`, and for `ignoreMs` after a pick further presses
// are ignored. Both are off (0) unless set.
//
// The sign of an answer (the tick or cross) shows at least `signMs`, for a child who does not
// hear the answer's sound.
struct AccessSettings
{
    enum class Mode { Off, OneSwitch, TwoSwitches };

    // A time a parent may set, in milliseconds: its default and the range it is kept in.
    struct Span
    {
        int defaultMs;
        int shortestMs;
        int longestMs;
    };
    static constexpr Span step{2000, 500, 10000};
    static constexpr Span hold{0, 0, 5000};
    static constexpr Span ignore{0, 0, 5000};
    static constexpr Span sign{600, 600, 5000};

    Mode mode = Mode::Off;
    int stepMs = step.defaultMs;
    int holdMs = hold.defaultMs;
    int ignoreMs = ignore.defaultMs;
    int signMs = sign.defaultMs;

    bool isOn() const { return mode != Mode::Off; }
    bool operator==(const AccessSettings &) const = default;

    // A setting that is a time: its option on the command line (--scan=SECONDS), its name in
    // the settings file, its span, its member, and what the option takes, said when it is wrong.
    struct Timing
    {
        const char *option;
        const char *key;
        const Span &span;
        int AccessSettings::*ms;
        const char *why;
    };
    static const std::array<Timing, 4> timings;

    // A time in seconds as a person writes it ("2", "0.5"); false when it is no number or lies
    // outside the span's range.
    static bool parseSeconds(const QString &text, const Span &span, int *ms);
};
