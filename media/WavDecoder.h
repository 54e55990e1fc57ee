#pragma once

#include "media/SampleFormat.h"

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// Bytes of a WAV file in, samples in a device's format out, or nothing when the bytes are no
// WAV that SDL reads (PCM of 8 to 32 bits, float, A-law, mu-law, MS and IMA ADPCM), when a rate
// lies outside 1 kHz to 384 kHz or the result would exceed 64 MiB. Needs no device and no
// SDL_Init, so any bytes may be fed to it.
namespace WavDecoder {

using Samples = std::vector<std::uint8_t>;

std::optional<Samples> decode(QByteArrayView wav, const SampleFormat &out);

// Converts whole frames of `in` to `out` (format, channels and rate); nothing when SDL has
// no conversion between the two.
std::optional<Samples> convert(const SampleFormat &in, const void *samples, std::size_t bytes, const SampleFormat &out);

} // namespace WavDecoder
