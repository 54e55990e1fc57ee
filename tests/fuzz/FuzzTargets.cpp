#include "fuzz/FuzzTargets.h"

#include "catalog/CatalogReader.h"
#include "core/ProgramError.h"
#include "media/WavDecoder.h"

#include <QByteArrayView>

#include <array>

namespace {

// What one read of the bytes gives: a catalogue, or the error it failed with.
struct Outcome
{
    std::optional<Catalog> catalog;
    std::optional<ProgramError> error;
};

Outcome read(QByteArrayView bytes)
{
    try {
        return {CatalogReader::read(bytes).catalog, std::nullopt};
    } catch (const ProgramError &e) {
        return {std::nullopt, e};
    }
}

} // namespace

namespace FuzzTargets {

QString catalogReader(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const Outcome first = read(bytes);
    const std::optional<Catalog> &catalog = first.catalog;
    if (catalog) {
        // A catalogue that reads has a number of 0 to 50 items in every category.
        for (int k = 1; k <= Catalog::categoryCount; ++k) {
            const int count = catalog->count(k);
            if (count < 0 || count > Catalog::capacity)
                return QStringLiteral("category %1 read with %2 items").arg(k).arg(count);
        }
    } else {
        const ProgramError &error = *first.error;
        switch (error.kind()) {
        case ProgramError::Kind::InputPastEndOfFile:
        case ProgramError::Kind::TypeMismatch:
        case ProgramError::Kind::SubscriptOutOfRange:
            break;
        default:
            return QStringLiteral("failed with an error of another kind: %1").arg(error.message());
        }
        // The line named lies in the file (0 only for an empty one).
        const qsizetype lines = bytes.count('\n') + bytes.count('\r') + 1;
        if (error.line() < 0 || error.line() > lines)
            return QStringLiteral("error on line %1 of a file of at most %2 lines").arg(error.line()).arg(lines);
        if (error.message().isEmpty())
            return QStringLiteral("error without a message");
    }
    // Nothing but the bytes decides the outcome.
    const Outcome again = read(bytes);
    const std::optional<Catalog> &second = again.catalog;
    if (second.has_value() != catalog.has_value() || (catalog && !(*catalog == *second))
        || (!catalog && again.error->message() != first.error->message()))
        return QStringLiteral("a second read of the same bytes differs");
    return {};
}

QString wavDecoder(const std::uint8_t *data, std::size_t size)
{
    // Formats SDL's drivers hand out: PulseAudio's float stereo, CD-like 16-bit, an old 8-bit
    // mono device and a 32-bit surround one.
    static const std::array<SampleFormat, 4> devices = {{
        {AUDIO_F32SYS, 2, 48000},
        {AUDIO_S16SYS, 2, 44100},
        {AUDIO_U8, 1, 8000},
        {AUDIO_S32SYS, 6, 22050},
    }};
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const SampleFormat &device : devices) {
        const std::optional<WavDecoder::Samples> samples = WavDecoder::decode(bytes, device);
        if (samples && samples->size() % std::size_t(device.frameBytes()) != 0)
            return QStringLiteral("%1 bytes decoded for a device of %2-byte frames")
                .arg(samples->size())
                .arg(device.frameBytes());
    }
    return {};
}

} // namespace FuzzTargets
