#pragma once

#include <QList>
#include <QString>

#include <vector>

// Finds which of a set of pure tones sound in a recording, and when: each stretch of one tone
// is a burst, so two words in a row count as two even when they are the same word.
class ToneDetector
{
public:
    struct Burst
    {
        int hz = 0;
        qint64 start = 0;      // samples from the start of the recording
        qint64 end = 0;        // one past the last sample
        bool finished = false; // silence or another tone follows it

        double seconds(int rate) const { return double(end - start) / rate; }
    };

    ToneDetector(int rate, QList<int> tones);

    // The bursts that begin at or after sample `from`.
    QList<Burst> bursts(const std::vector<qint16> &samples, qint64 from = 0) const;
    // Two bursts of one tone with less than maxGap samples of silence between them as one: a
    // sound server that runs dry under load splits a word in two. (Only where the program never
    // says one word twice in a row.)
    static QList<Burst> joinSplit(const QList<Burst> &bursts, qint64 maxGap);
    // The tones of those bursts, in order, for messages and comparisons.
    static QList<int> tonesOf(const QList<Burst> &bursts);
    // The words heard, one tone for each run of the same tone: a busy server may pause a sound
    // for a moment, in the recording or in the playing, and split one word into two bursts.
    static QList<int> wordsOf(const QList<Burst> &bursts);
    static QString describe(const QList<Burst> &bursts, int rate);

private:
    // The tone dominating one window of samples, 0 for silence or noise.
    int toneIn(const qint16 *window) const;

    int m_rate;
    int m_window;
    QList<int> m_tones;
};
