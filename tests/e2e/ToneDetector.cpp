#include "ToneDetector.h"

#include <algorithm>

#include <QStringList>

#include <cmath>

namespace {

// A window as short as this still resolves tones 100 Hz apart (its bins are 50 Hz wide).
constexpr int windowMs = 20;
// Quieter than this is silence; the fixture's tones play at half of full scale.
constexpr double minimumAmplitude = 0.05;
// Gaps this short inside a tone are its window edges, not a pause between two words.
constexpr int bridgedWindows = 2;
// Shorter than this is a click or an edge, not a word.
constexpr int minimumWindows = 3;

} // namespace

ToneDetector::ToneDetector(int rate, QList<int> tones)
    : m_rate(rate)
    , m_window(rate * windowMs / 1000)
    , m_tones(std::move(tones))
{
}

int ToneDetector::toneIn(const qint16 *window) const
{
    double energy = 0;
    for (int i = 0; i < m_window; ++i)
        energy += double(window[i]) * window[i];
    energy /= 32768.0 * 32768.0;
    const double rms = std::sqrt(energy / m_window);
    if (rms < minimumAmplitude / std::sqrt(2.0))
        return 0;
    // Goertzel: the power of each candidate frequency alone.
    int best = 0;
    double bestPower = 0;
    for (int hz : m_tones) {
        const double w = 2 * M_PI * hz / m_rate;
        const double c = 2 * std::cos(w);
        double s1 = 0, s2 = 0;
        for (int i = 0; i < m_window; ++i) {
            const double s = window[i] / 32768.0 + c * s1 - s2;
            s2 = s1;
            s1 = s;
        }
        const double power = s1 * s1 + s2 * s2 - c * s1 * s2;
        if (power > bestPower) {
            bestPower = power;
            best = hz;
        }
    }
    // A sine of amplitude a gives power (a N / 2)^2 and energy a^2 N / 2: a pure tone carries
    // all the window's energy, so the winner must carry most of it.
    const double toneEnergy = 2 * bestPower / m_window;
    return toneEnergy >= 0.6 * energy ? best : 0;
}

QList<ToneDetector::Burst> ToneDetector::bursts(const std::vector<qint16> &samples, qint64 from) const
{
    QList<Burst> found;
    Burst current;
    int gap = 0;
    const auto close = [&](bool finished) {
        if (current.hz == 0)
            return;
        current.finished = finished;
        if ((current.end - current.start) >= qint64(minimumWindows) * m_window)
            found << current;
        current = Burst();
    };
    const qint64 total = qint64(samples.size());
    for (qint64 at = std::max<qint64>(from, 0); at + m_window <= total; at += m_window) {
        const int hz = toneIn(samples.data() + at);
        if (hz != 0 && hz == current.hz) {
            current.end = at + m_window;
            gap = 0;
            continue;
        }
        if (current.hz != 0 && (hz == 0 || hz != current.hz)) {
            if (hz == 0 && ++gap <= bridgedWindows)
                continue;
            close(true);
            gap = 0;
        }
        if (hz != 0)
            current = Burst{hz, at, at + m_window, false};
    }
    close(false);
    // A burst still sounding at the end of the recording is not finished yet.
    if (!found.isEmpty() && found.last().end + qint64(bridgedWindows + 1) * m_window > total)
        found.last().finished = false;
    return found;
}

QList<ToneDetector::Burst> ToneDetector::joinSplit(const QList<Burst> &bursts, qint64 maxGap)
{
    QList<Burst> joined;
    for (const Burst &b : bursts) {
        if (!joined.isEmpty() && joined.last().hz == b.hz && joined.last().finished
            && b.start - joined.last().end < maxGap) {
            joined.last().end = b.end;
            joined.last().finished = b.finished;
        } else {
            joined << b;
        }
    }
    return joined;
}

QList<int> ToneDetector::tonesOf(const QList<Burst> &bursts)
{
    QList<int> tones;
    for (const Burst &b : bursts)
        tones << b.hz;
    return tones;
}

QList<int> ToneDetector::wordsOf(const QList<Burst> &bursts)
{
    QList<int> tones = tonesOf(bursts);
    tones.erase(std::unique(tones.begin(), tones.end()), tones.end());
    return tones;
}

QString ToneDetector::describe(const QList<Burst> &bursts, int rate)
{
    QStringList parts;
    for (const Burst &b : bursts)
        parts << QStringLiteral("%1 Hz at %2 s for %3 s%4")
                     .arg(b.hz)
                     .arg(double(b.start) / rate, 0, 'f', 2)
                     .arg(b.seconds(rate), 0, 'f', 2)
                     .arg(b.finished ? QString() : QStringLiteral(" (still sounding)"));
    return parts.isEmpty() ? QStringLiteral("no sound") : parts.join(QStringLiteral(", "));
}
