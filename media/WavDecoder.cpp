#include "media/WavDecoder.h"

#include <QByteArray>
#include <QtEndian>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

namespace {

// Rates real WAV files use. SDL's resampler breaks far outside them: a rate of a few hertz
// overruns its buffers or takes seconds per sound, one of millions overflows its sizes.
constexpr int minRate = 1000;
constexpr int maxRate = 384000;
// A decoded sound is kept whole in memory; a spoken word or a cue is far smaller (this is
// nearly three minutes of float stereo at 48 kHz).
constexpr double maxOutputBytes = 64.0 * 1024 * 1024;

struct WavBuffer
{
    void operator()(Uint8 *buffer) const { SDL_FreeWAV(buffer); }
};

struct StreamDeleter
{
    void operator()(SDL_AudioStream *stream) const { SDL_FreeAudioStream(stream); }
};

} // namespace

std::optional<WavDecoder::Samples> WavDecoder::decode(QByteArrayView wav, const SampleFormat &out)
{
    if (wav.isEmpty() || wav.size() > INT_MAX)
        return std::nullopt;

    // SDL allocates what a chunk declares before it finds the file shorter (a few bytes that
    // declare 2 GB of samples cost seconds); cut such a chunk to what the file holds. SDL also
    // reads a file that lacks the RIFF header and starts at "WAVE".
    QByteArray cut;
    qsizetype firstChunk = 0;
    if (wav.size() >= 12 && wav.first(4) == "RIFF")
        firstChunk = 12;
    else if (wav.size() >= 4 && wav.first(4) == "WAVE")
        firstChunk = 4;
    if (firstChunk > 0) {
        for (qsizetype at = firstChunk; at + 8 <= wav.size();) {
            const quint32 declared = qFromLittleEndian<quint32>(wav.data() + at + 4);
            const qsizetype held = wav.size() - at - 8;
            if (qsizetype(declared) > held) {
                cut = wav.toByteArray();
                qToLittleEndian(quint32(held), cut.data() + at + 4);
                wav = cut;
                break;
            }
            at += 8 + qsizetype(declared) + (declared & 1);
        }
    }

    SDL_RWops *source = SDL_RWFromConstMem(wav.data(), int(wav.size()));
    if (!source)
        return std::nullopt;

    SDL_AudioSpec spec{};
    Uint8 *raw = nullptr;
    Uint32 length = 0;
    // freesrc = 1: the reader closes the memory source in every case.
    if (!SDL_LoadWAV_RW(source, 1, &spec, &raw, &length))
        return std::nullopt;
    const std::unique_ptr<Uint8, WavBuffer> data(raw);

    const SampleFormat in{spec.format, spec.channels, spec.freq};
    return convert(in, data.get(), length, out);
}

std::optional<WavDecoder::Samples> WavDecoder::convert(const SampleFormat &in, const void *samples, std::size_t bytes,
                                                       const SampleFormat &out)
{
    if (in.channels <= 0 || out.channels <= 0 || in.rate < minRate || in.rate > maxRate || out.rate < minRate
        || out.rate > maxRate || in.frameBytes() <= 0 || out.frameBytes() <= 0)
        return std::nullopt;
    if (double(bytes / std::size_t(in.frameBytes())) * out.rate / in.rate * out.frameBytes() > maxOutputBytes)
        return std::nullopt;
    const std::unique_ptr<SDL_AudioStream, StreamDeleter> stream(
        SDL_NewAudioStream(in.format, Uint8(in.channels), in.rate, out.format, Uint8(out.channels), out.rate));
    if (!stream)
        return std::nullopt;

    // The stream takes whole frames only, and an int length per call.
    const std::size_t inFrame = std::size_t(in.frameBytes());
    const std::size_t maxChunk = (std::size_t(1) << 24) / inFrame * inFrame;
    const auto *bytesIn = static_cast<const std::uint8_t *>(samples);
    std::size_t left = bytes / inFrame * inFrame;
    while (left > 0) {
        const std::size_t chunk = std::min(left, maxChunk);
        if (SDL_AudioStreamPut(stream.get(), bytesIn, int(chunk)) != 0)
            return std::nullopt;
        bytesIn += chunk;
        left -= chunk;
    }
    // SDL 2.26's flush can leave the resampler's last few hundred frames behind, so feed it
    // silence past the end and cut the result to the sound's own length.
    const std::size_t inFrames = bytes / inFrame;
    const std::size_t outFrames = in.rate == out.rate
        ? inFrames
        : std::size_t(std::llround(double(inFrames) * out.rate / in.rate));
    if (in.rate != out.rate) {
        const std::uint8_t silence = in.format == AUDIO_U8 ? 0x80 : 0;
        const Samples tail(std::size_t(std::max(4096, in.rate / 10)) * inFrame, silence);
        if (SDL_AudioStreamPut(stream.get(), tail.data(), int(tail.size())) != 0)
            return std::nullopt;
    }
    if (SDL_AudioStreamFlush(stream.get()) != 0)
        return std::nullopt;

    const std::size_t outFrame = std::size_t(out.frameBytes());
    Samples result(std::size_t(std::max(SDL_AudioStreamAvailable(stream.get()), 0)));
    const int got = result.empty() ? 0 : SDL_AudioStreamGet(stream.get(), result.data(), int(result.size()));
    if (got < 0)
        return std::nullopt;
    result.resize(std::min(std::size_t(got) / outFrame, outFrames) * outFrame);
    return result;
}
