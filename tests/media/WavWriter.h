#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// Makes WAV files for the sound tests, in every encoding SDL reads.
class WavWriter
{
public:
    enum class Encoding { Unsigned8, Signed16, Signed24, Signed32, Float32, MuLaw, ALaw, ImaAdpcm };

    // Interleaved float samples in [-1, 1], `channels` values a frame.
    struct Sound
    {
        int channels = 1;
        int rate = 48000;
        std::vector<float> samples;

        long long frames() const { return channels > 0 ? static_cast<long long>(samples.size()) / channels : 0; }
    };

    // One sine a channel, frequencies[c] on channel c, `ms` long, starting at phase 0.
    static Sound tone(int rate, int ms, const std::vector<double> &frequencies, double amplitude = 0.5);

    // A 16-bit sample value as the float that encodes to exactly it (value / 32768).
    static float fromSigned16(int value) { return float(value) / 32768.0f; }

    static QByteArray bytes(const Sound &sound, Encoding encoding = Encoding::Signed16);
    // Frames the file holds: IMA ADPCM fills its last block up with silence.
    static long long storedFrames(const Sound &sound, Encoding encoding);
    static bool save(const QString &path, const Sound &sound, Encoding encoding = Encoding::Signed16);
    static bool save(const QString &path, const QByteArray &bytes);
};
