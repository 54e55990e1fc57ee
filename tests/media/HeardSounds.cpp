#include "HeardSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int tolerance = 2; // float to 16-bit rounding on the way through the server

bool silent(qint16 sample)
{
    return std::abs(sample) <= tolerance;
}

// A mono sound as the server's 16-bit monitor gives it back.
std::vector<qint16> asRecorded(const WavWriter::Sound &sound)
{
    std::vector<qint16> samples;
    for (const float sample : sound.samples)
        samples.push_back(qint16(std::lround(sample * 32767.0f)));
    return samples;
}

// Whether the recording from `at` goes on as the sound from `from`, for a stretch long enough that
// no other place nearby in a tone looks the same.
bool goesOnAs(const std::vector<qint16> &recording, std::size_t at, const std::vector<qint16> &sound, std::size_t from)
{
    constexpr std::size_t stretch = 48;
    if (at + stretch > recording.size() || from + stretch > sound.size())
        return false;
    for (std::size_t i = 0; i < stretch; ++i) {
        if (std::abs(recording[at + i] - sound[from + i]) > tolerance)
            return false;
    }
    return true;
}

// How many samples of the sound, from `from` on and at most `limit`, the recording left out
// before `at`; 0 when it does not go on as the sound at all.
std::size_t leftOut(const std::vector<qint16> &recording, std::size_t at, const std::vector<qint16> &sound,
                    std::size_t from, std::size_t limit)
{
    for (std::size_t skip = 1; skip <= limit; ++skip) {
        if (goesOnAs(recording, at, sound, from + skip))
            return skip;
    }
    return 0;
}

} // namespace

QString HeardSounds::disturbances() const
{
    return QStringLiteral("the server ran dry %1 times inside the sounds (%2 ms in all) and left out %3 stretches "
                          "(%4 ms): the machine is busy")
        .arg(pauses)
        .arg(pausedMs, 0, 'f', 1)
        .arg(drops)
        .arg(droppedMs, 0, 'f', 1);
}

HeardSounds HeardSounds::compare(const std::vector<qint16> &recording, const std::vector<WavWriter::Sound> &played,
                                 std::size_t droppable)
{
    HeardSounds result;
    const int rate = played.empty() ? 48000 : played.front().rate;
    std::size_t at = 0;        // next recording sample to look at
    std::size_t lastHeard = 0; // recording index of the last matched sample
    bool heardAny = false;
    auto nextAudible = [&] {
        while (at < recording.size() && silent(recording[at]))
            ++at;
    };
    for (std::size_t s = 0; s < played.size(); ++s) {
        const std::vector<qint16> sound = asRecorded(played[s]);
        std::size_t expectedStep = 1; // recording distance to the next sample if nothing is added
        std::size_t dropLeft = droppable;
        bool started = false;
        for (std::size_t i = 0; i < sound.size(); ++i) {
            const qint16 sample = sound[i];
            nextAudible();
            if (at < recording.size() && std::abs(recording[at] - sample) <= tolerance) {
                if (!started && heardAny)
                    result.betweenMs = 1000.0 * double(at - lastHeard - expectedStep) / rate;
                else if (heardAny && at - lastHeard > expectedStep) {
                    ++result.pauses;
                    result.pausedMs += 1000.0 * double(at - lastHeard - expectedStep) / rate;
                }
                started = heardAny = true;
                lastHeard = at++;
                expectedStep = 1;
            } else if (std::abs(sample) <= 2 * tolerance) {
                ++expectedStep; // a near-silent sample of the sound may have been taken for silence
            } else if (const std::size_t skip = started ? leftOut(recording, at, sound, i, dropLeft) : 0; skip > 0) {
                ++result.drops;
                result.droppedMs += 1000.0 * double(skip) / rate;
                dropLeft -= skip;
                i += skip - 1; // on to the sample that was heard next
            } else {
                result.why = at < recording.size()
                    ? QStringLiteral("sound %1 differs at its sample %2: %3 instead of %4")
                          .arg(s + 1)
                          .arg(i)
                          .arg(recording[at])
                          .arg(sample)
                    : QStringLiteral("the recording ends at sample %1 of sound %2").arg(i).arg(s + 1);
                return result;
            }
        }
    }
    nextAudible();
    if (at < recording.size()) {
        result.why = QStringLiteral("something after the sounds: %1 at recording sample %2").arg(recording[at]).arg(at);
        return result;
    }
    result.holdsAll = true;
    return result;
}
