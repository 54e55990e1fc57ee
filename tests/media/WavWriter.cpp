#include "WavWriter.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr double pi = 3.14159265358979323846;

void put16(QByteArray &out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

void put32(QByteArray &out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((value >> shift) & 0xff));
}

long long scaled(float sample, double full, long long low, long long high)
{
    return std::clamp<long long>(std::llround(double(sample) * full), low, high);
}

int toSigned16(float sample)
{
    return int(scaled(sample, 32768.0, -32768, 32767));
}

// ITU-T G.711, from a 16-bit sample.
std::uint8_t muLaw(int sample)
{
    constexpr int bias = 0x84, clip = 32635;
    const int sign = sample < 0 ? 0x80 : 0;
    int magnitude = std::min(std::abs(sample), clip) + bias;
    int exponent = 7;
    for (int mask = 0x4000; (magnitude & mask) == 0 && exponent > 0; mask >>= 1)
        --exponent;
    const int mantissa = (magnitude >> (exponent + 3)) & 0x0f;
    return std::uint8_t(~(sign | (exponent << 4) | mantissa));
}

std::uint8_t aLaw(int sample)
{
    const int sign = sample >= 0 ? 0x80 : 0;
    int magnitude = std::min(sample < 0 ? -sample - 1 : sample, 32767) >> 3;
    int code;
    if (magnitude < 32) {
        code = magnitude >> 1;
    } else {
        int exponent = 1;
        while (magnitude >= (64 << (exponent - 1)) && exponent < 7)
            ++exponent;
        code = (exponent << 4) | ((magnitude >> exponent) & 0x0f);
    }
    return std::uint8_t((sign | code) ^ 0x55);
}

constexpr std::array<int, 89> imaSteps = {
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
constexpr std::array<int, 8> imaIndexSteps = {-1, -1, -1, -1, 2, 4, 6, 8};

struct ImaChannel
{
    int predictor = 0;
    int index = 0;

    int encode(int sample)
    {
        int difference = sample - predictor;
        int nibble = 0;
        if (difference < 0) {
            nibble = 8;
            difference = -difference;
        }
        int step = imaSteps[std::size_t(index)];
        int delta = step >> 3;
        for (int bit = 4; bit > 0; bit >>= 1) {
            if (difference >= step) {
                nibble |= bit;
                difference -= step;
                delta += step;
            }
            step >>= 1;
        }
        predictor = std::clamp(nibble & 8 ? predictor - delta : predictor + delta, -32768, 32767);
        index = std::clamp(index + imaIndexSteps[std::size_t(nibble & 7)], 0, 88);
        return nibble;
    }
};

constexpr int imaBlockBytesPerChannel = 256;

int imaFramesPerBlock(int channels)
{
    const int blockAlign = imaBlockBytesPerChannel * channels;
    return (blockAlign - 4 * channels) * 8 / (4 * channels) + 1;
}

QByteArray imaAdpcm(const WavWriter::Sound &sound, long long frames)
{
    const int channels = sound.channels;
    const int perBlock = imaFramesPerBlock(channels);
    auto sampleAt = [&](long long frame, int channel) {
        return frame < sound.frames() ? toSigned16(sound.samples[std::size_t(frame * channels + channel)]) : 0;
    };
    std::vector<ImaChannel> state(static_cast<std::size_t>(channels));
    QByteArray out;
    for (long long first = 0; first < frames; first += perBlock) {
        // Header: each channel's predictor is the block's first sample, then its step index.
        for (int c = 0; c < channels; ++c) {
            ImaChannel &channel = state[std::size_t(c)];
            channel.predictor = sampleAt(first, c);
            put16(out, channel.predictor);
            out.append(char(channel.index));
            out.append(char(0));
        }
        // Then groups of eight samples (four bytes) per channel in turn, low nibble first.
        for (int group = 0; group < (perBlock - 1) / 8; ++group) {
            for (int c = 0; c < channels; ++c) {
                for (int pair = 0; pair < 4; ++pair) {
                    const long long frame = first + 1 + group * 8 + pair * 2;
                    const int low = state[std::size_t(c)].encode(sampleAt(frame, c));
                    const int high = state[std::size_t(c)].encode(sampleAt(frame + 1, c));
                    out.append(char(low | (high << 4)));
                }
            }
        }
    }
    return out;
}

} // namespace

WavWriter::Sound WavWriter::tone(int rate, int ms, const std::vector<double> &frequencies, double amplitude)
{
    Sound sound;
    sound.channels = int(frequencies.size());
    sound.rate = rate;
    const long long frames = std::llround(double(rate) * ms / 1000.0);
    sound.samples.reserve(std::size_t(frames * sound.channels));
    for (long long i = 0; i < frames; ++i) {
        for (const double frequency : frequencies)
            sound.samples.push_back(float(amplitude * std::sin(2 * pi * frequency * double(i) / rate)));
    }
    return sound;
}

long long WavWriter::storedFrames(const Sound &sound, Encoding encoding)
{
    if (encoding != Encoding::ImaAdpcm)
        return sound.frames();
    const long long perBlock = imaFramesPerBlock(sound.channels);
    return (sound.frames() + perBlock - 1) / perBlock * perBlock;
}

QByteArray WavWriter::bytes(const Sound &sound, Encoding encoding)
{
    const int channels = sound.channels;
    int tag = 1, bits = 16, blockAlign = 0;
    QByteArray data;
    for (const float s : encoding == Encoding::ImaAdpcm ? std::vector<float>{} : sound.samples) {
        switch (encoding) {
        case Encoding::Unsigned8:
            data.append(char(scaled(s, 128.0, -128, 127) + 128));
            break;
        case Encoding::Signed16:
            put16(data, toSigned16(s));
            break;
        case Encoding::Signed24: {
            const long long v = scaled(s, 8388608.0, -8388608, 8388607);
            for (int shift = 0; shift < 24; shift += 8)
                data.append(char((v >> shift) & 0xff));
            break;
        }
        case Encoding::Signed32:
            put32(data, std::uint32_t(scaled(s, 2147483648.0, -2147483648LL, 2147483647LL)));
            break;
        case Encoding::Float32: {
            std::uint32_t raw;
            std::memcpy(&raw, &s, sizeof raw);
            put32(data, raw);
            break;
        }
        case Encoding::MuLaw:
            data.append(char(muLaw(toSigned16(s))));
            break;
        case Encoding::ALaw:
            data.append(char(aLaw(toSigned16(s))));
            break;
        case Encoding::ImaAdpcm:
            break;
        }
    }
    switch (encoding) {
    case Encoding::Unsigned8:
        bits = 8;
        break;
    case Encoding::Signed16:
        bits = 16;
        break;
    case Encoding::Signed24:
        bits = 24;
        break;
    case Encoding::Signed32:
        bits = 32;
        break;
    case Encoding::Float32:
        tag = 3;
        bits = 32;
        break;
    case Encoding::MuLaw:
        tag = 7;
        bits = 8;
        break;
    case Encoding::ALaw:
        tag = 6;
        bits = 8;
        break;
    case Encoding::ImaAdpcm:
        tag = 0x11;
        bits = 4;
        blockAlign = imaBlockBytesPerChannel * channels;
        data = imaAdpcm(sound, storedFrames(sound, encoding));
        break;
    }
    if (blockAlign == 0)
        blockAlign = channels * bits / 8;
    const bool pcm = tag == 1;
    const int byteRate = encoding == Encoding::ImaAdpcm
        ? int(double(blockAlign) * sound.rate / imaFramesPerBlock(channels))
        : sound.rate * blockAlign;

    QByteArray fmt;
    put16(fmt, tag);
    put16(fmt, channels);
    put32(fmt, std::uint32_t(sound.rate));
    put32(fmt, std::uint32_t(byteRate));
    put16(fmt, blockAlign);
    put16(fmt, bits);
    if (encoding == Encoding::ImaAdpcm) {
        put16(fmt, 2);
        put16(fmt, imaFramesPerBlock(channels));
    } else if (!pcm) {
        put16(fmt, 0);
    }

    QByteArray body("WAVE");
    body.append("fmt ");
    put32(body, std::uint32_t(fmt.size()));
    body.append(fmt);
    if (!pcm) {
        body.append("fact");
        put32(body, 4);
        put32(body, std::uint32_t(storedFrames(sound, encoding)));
    }
    body.append("data");
    put32(body, std::uint32_t(data.size()));
    body.append(data);
    if (data.size() % 2)
        body.append(char(0));

    QByteArray file("RIFF");
    put32(file, std::uint32_t(body.size()));
    file.append(body);
    return file;
}

bool WavWriter::save(const QString &path, const Sound &sound, Encoding encoding)
{
    return save(path, bytes(sound, encoding));
}

bool WavWriter::save(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
