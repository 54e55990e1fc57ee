#include "media/WavDecoder.h"
#include "media/WavWriter.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstring>

using Encoding = WavWriter::Encoding;

Q_DECLARE_METATYPE(WavWriter::Encoding)
Q_DECLARE_METATYPE(SampleFormat)

namespace {

// Sample `index` (frame * channels + channel) of `samples` in `format`, as a float in [-1, 1].
float sampleAt(const WavDecoder::Samples &samples, const SampleFormat &format, std::size_t index)
{
    const std::uint8_t *at = samples.data() + index * std::size_t(SDL_AUDIO_BITSIZE(format.format) / 8);
    switch (format.format) {
    case AUDIO_U8:
        return (float(*at) - 128.0f) / 128.0f;
    case AUDIO_S16SYS: {
        qint16 v;
        std::memcpy(&v, at, sizeof v);
        return float(v) / 32768.0f;
    }
    case AUDIO_S32SYS: {
        qint32 v;
        std::memcpy(&v, at, sizeof v);
        return float(double(v) / 2147483648.0);
    }
    case AUDIO_F32SYS: {
        float v;
        std::memcpy(&v, at, sizeof v);
        return v;
    }
    }
    return NAN;
}

std::vector<float> channelOf(const WavDecoder::Samples &samples, const SampleFormat &format, int channel)
{
    const std::size_t frames = samples.size() / std::size_t(format.frameBytes());
    std::vector<float> out(frames);
    for (std::size_t i = 0; i < frames; ++i)
        out[i] = sampleAt(samples, format, i * std::size_t(format.channels) + std::size_t(channel));
    return out;
}

float peakOf(const std::vector<float> &signal)
{
    float peak = 0;
    for (const float s : signal)
        peak = std::max(peak, std::abs(s));
    return peak;
}

// Sign changes, ignoring the quantisation noise near zero.
int zeroCrossings(const std::vector<float> &signal)
{
    int crossings = 0, sign = 0;
    for (const float s : signal) {
        const int now = s > 0.05f ? 1 : s < -0.05f ? -1 : 0;
        if (now != 0 && sign != 0 && now != sign)
            ++crossings;
        if (now != 0)
            sign = now;
    }
    return crossings;
}

const SampleFormat deviceFormat{AUDIO_F32SYS, 2, 48000};

} // namespace

class WavDecoderTest : public QObject
{
    Q_OBJECT

private slots:
    void decodesEveryEncoding_data();
    void decodesEveryEncoding();
    void convertsToTheDeviceFormat_data();
    void convertsToTheDeviceFormat();
    void rejectsWhatIsNoWav_data();
    void rejectsWhatIsNoWav();
    void fileCutShortDecodesWhatItHolds();
};

void WavDecoderTest::decodesEveryEncoding_data()
{
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");

    QTest::addRow("8-bit unsigned mono 8000 Hz") << Encoding::Unsigned8 << 1 << 8000;
    QTest::addRow("8-bit unsigned stereo 22050 Hz") << Encoding::Unsigned8 << 2 << 22050;
    QTest::addRow("16-bit mono 44100 Hz") << Encoding::Signed16 << 1 << 44100;
    QTest::addRow("16-bit stereo 48000 Hz") << Encoding::Signed16 << 2 << 48000;
    QTest::addRow("24-bit mono 22050 Hz") << Encoding::Signed24 << 1 << 22050;
    QTest::addRow("24-bit stereo 44100 Hz") << Encoding::Signed24 << 2 << 44100;
    QTest::addRow("32-bit int mono 8000 Hz") << Encoding::Signed32 << 1 << 8000;
    QTest::addRow("32-bit int stereo 48000 Hz") << Encoding::Signed32 << 2 << 48000;
    QTest::addRow("float mono 48000 Hz") << Encoding::Float32 << 1 << 48000;
    QTest::addRow("float stereo 22050 Hz") << Encoding::Float32 << 2 << 22050;
    QTest::addRow("mu-law mono 8000 Hz") << Encoding::MuLaw << 1 << 8000;
    QTest::addRow("mu-law stereo 44100 Hz") << Encoding::MuLaw << 2 << 44100;
    QTest::addRow("A-law mono 8000 Hz") << Encoding::ALaw << 1 << 8000;
    QTest::addRow("A-law stereo 22050 Hz") << Encoding::ALaw << 2 << 22050;
    QTest::addRow("IMA ADPCM mono 22050 Hz") << Encoding::ImaAdpcm << 1 << 22050;
    QTest::addRow("IMA ADPCM stereo 44100 Hz") << Encoding::ImaAdpcm << 2 << 44100;
}

void WavDecoderTest::decodesEveryEncoding()
{
    QFETCH(Encoding, encoding);
    QFETCH(int, channels);
    QFETCH(int, rate);

    // 440 Hz on the left (or only) channel, 660 Hz on the right.
    const std::vector<double> frequencies = channels == 1 ? std::vector<double>{440} : std::vector<double>{440, 660};
    const WavWriter::Sound tone = WavWriter::tone(rate, 300, frequencies);
    const std::optional<WavDecoder::Samples> decoded = WavDecoder::decode(WavWriter::bytes(tone, encoding),
                                                                          deviceFormat);
    QVERIFY(decoded);

    const double seconds = double(WavWriter::storedFrames(tone, encoding)) / rate;
    const long long frames = static_cast<long long>(decoded->size()) / deviceFormat.frameBytes();
    QCOMPARE(decoded->size() % std::size_t(deviceFormat.frameBytes()), std::size_t(0));
    QVERIFY2(std::abs(frames - seconds * deviceFormat.rate) <= deviceFormat.rate / 1000,
             qPrintable(QStringLiteral("%1 frames for %2 s").arg(frames).arg(seconds)));

    const double toneSeconds = double(tone.frames()) / rate;
    for (int c = 0; c < deviceFormat.channels; ++c) {
        const std::vector<float> signal = channelOf(*decoded, deviceFormat, c);
        const double frequency = frequencies[std::size_t(std::min(c, channels - 1))];
        const int expected = int(std::lround(2 * frequency * toneSeconds));
        QVERIFY2(std::abs(zeroCrossings(signal) - expected) <= 3,
                 qPrintable(QStringLiteral("channel %1: %2 crossings, %3 expected")
                                .arg(c)
                                .arg(zeroCrossings(signal))
                                .arg(expected)));
        QVERIFY2(std::abs(peakOf(signal) - 0.5f) < 0.05f,
                 qPrintable(QStringLiteral("channel %1 peaks at %2").arg(c).arg(peakOf(signal))));
    }
}

void WavDecoderTest::convertsToTheDeviceFormat_data()
{
    QTest::addColumn<SampleFormat>("format");

    QTest::addRow("float stereo 48000 Hz") << SampleFormat{AUDIO_F32SYS, 2, 48000};
    QTest::addRow("16-bit mono 44100 Hz") << SampleFormat{AUDIO_S16SYS, 1, 44100};
    QTest::addRow("32-bit stereo 96000 Hz") << SampleFormat{AUDIO_S32SYS, 2, 96000};
    QTest::addRow("8-bit unsigned mono 22050 Hz") << SampleFormat{AUDIO_U8, 1, 22050};
    QTest::addRow("float 5.1 48000 Hz") << SampleFormat{AUDIO_F32SYS, 6, 48000};
}

void WavDecoderTest::convertsToTheDeviceFormat()
{
    QFETCH(SampleFormat, format);

    const WavWriter::Sound tone = WavWriter::tone(44100, 250, {440, 440});
    const std::optional<WavDecoder::Samples> decoded = WavDecoder::decode(WavWriter::bytes(tone), format);
    QVERIFY(decoded);
    QCOMPARE(decoded->size() % std::size_t(format.frameBytes()), std::size_t(0));
    const long long frames = static_cast<long long>(decoded->size()) / format.frameBytes();
    QVERIFY2(std::abs(frames - format.rate / 4) <= format.rate / 1000, qPrintable(QString::number(frames)));
    const std::vector<float> front = channelOf(*decoded, format, 0);
    QVERIFY2(std::abs(peakOf(front) - 0.5f) < 0.05f, qPrintable(QString::number(peakOf(front))));
    QVERIFY(std::abs(zeroCrossings(front) - 220) <= 3);
}

void WavDecoderTest::rejectsWhatIsNoWav_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray wav = WavWriter::bytes(WavWriter::tone(22050, 100, {440}));
    const int fmtAt = int(wav.indexOf("fmt "));
    const int dataAt = int(wav.indexOf("data"));

    QByteArray noChannels = wav;
    noChannels[fmtAt + 10] = 0;
    QByteArray unknownEncoding = wav;
    unknownEncoding[fmtAt + 8] = 0x55; // MPEG layer 3, which SDL does not decode
    QByteArray noData = wav.left(dataAt);
    QByteArray notWave = wav;
    notWave.replace(8, 4, "AVI ");
    QByteArray noise(4096, 0);
    QRandomGenerator random(20240611);
    for (char &byte : noise)
        byte = char(random.bounded(256));

    QTest::addRow("empty") << QByteArray();
    QTest::addRow("text") << QByteArray("This is a word list, not a sound.\n");
    QTest::addRow("RIFF header only") << wav.left(12);
    QTest::addRow("fmt chunk cut short") << wav.left(fmtAt + 12);
    QTest::addRow("no data chunk") << noData;
    QTest::addRow("no channels") << noChannels;
    QTest::addRow("unknown encoding") << unknownEncoding;
    QTest::addRow("RIFF of another kind") << notWave;
    QTest::addRow("random bytes") << noise;
}

void WavDecoderTest::rejectsWhatIsNoWav()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!WavDecoder::decode(bytes, deviceFormat));
}

void WavDecoderTest::fileCutShortDecodesWhatItHolds()
{
    // Like most players: a download cut in half still plays its first half.
    const QByteArray wav = WavWriter::bytes(WavWriter::tone(48000, 400, {440}));
    const int dataAt = int(wav.indexOf("data")) + 8;
    const QByteArray half = wav.left(dataAt + (wav.size() - dataAt) / 2);

    const std::optional<WavDecoder::Samples> decoded = WavDecoder::decode(half, deviceFormat);
    QVERIFY(decoded);
    QCOMPARE(static_cast<long long>(decoded->size()) / deviceFormat.frameBytes(), 48000 / 5);
}

QTEST_GUILESS_MAIN(WavDecoderTest)
#include "WavDecoderTest.moc"
