#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// The bodies of the fuzz targets, shared by the libFuzzer programs and by the test that replays
// the seed corpus and every input that once failed. Each feeds the bytes to the code under test
// and returns what went wrong beyond a crash or a sanitizer report, empty when nothing did.
namespace FuzzTargets {

// picdata.txt bytes through CatalogReader.
QString catalogReader(const std::uint8_t *data, std::size_t size);

// WAV bytes through WavDecoder into each of several device formats.
QString wavDecoder(const std::uint8_t *data, std::size_t size);

} // namespace FuzzTargets
