#include "VoiceWav.h"

#include "media/DefaultChime.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

#include <cstring>
#include <utility>

namespace VoiceWav {
// For this file alone.
// INFO's entries: id and text.
using Info = std::vector<std::pair<const char *, QByteArray>>;
static QByteArray encode(const std::vector<std::int16_t> &samples, int rate, const Info &info);
// The text of an INFO entry; empty when the bytes are no RIFF WAVE or have none.
static QByteArrayView infoOf(QByteArrayView bytes, const char *id);
} // namespace VoiceWav

namespace {

void put32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void put16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

// A chunk's id and size, with its data padded to an even length.
void chunk(QByteArray &out, const char *id, const QByteArray &data)
{
    out.append(id, 4);
    put32(out, quint32(data.size()));
    out.append(data);
    if (data.size() % 2)
        out.append('\0');
}

quint32 get32(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.data() + at);
}

} // namespace

QByteArray VoiceWav::encode(const std::vector<std::int16_t> &samples, int rate)
{
    return encode(samples, rate, {{"ISFT", software}});
}

QByteArray VoiceWav::encodeMachine(const std::vector<std::int16_t> &samples, int rate, const QString &word,
                                   const QString &madeBy)
{
    return encode(samples, rate, {{"ISFT", machineSoftware}, {"INAM", word.toUtf8()}, {"ICMT", madeBy.toUtf8()}});
}

QByteArray VoiceWav::encodeChime(int rate)
{
    std::vector<std::int16_t> samples;
    for (float s : DefaultChime::samples(rate))
        samples.push_back(std::int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767)));
    return encode(samples, rate, {{"ISFT", chimeSoftware}});
}

QByteArray VoiceWav::encode(const std::vector<std::int16_t> &samples, int rate, const Info &entries)
{
    QByteArray format;
    put16(format, 1); // PCM
    put16(format, 1); // mono
    put32(format, quint32(rate));
    put32(format, quint32(rate) * 2);
    put16(format, 2);
    put16(format, 16);

    QByteArray data;
    data.reserve(qsizetype(samples.size()) * 2);
    for (std::int16_t s : samples)
        put16(data, quint16(s));

    QByteArray info("INFO", 4);
    for (const auto &[id, text] : entries)
        chunk(info, id, text + '\0');

    QByteArray body("WAVE", 4);
    chunk(body, "fmt ", format);
    chunk(body, "data", data);
    chunk(body, "LIST", info);

    QByteArray wav;
    chunk(wav, "RIFF", body);
    return wav;
}

bool VoiceWav::isRecorded(QByteArrayView bytes)
{
    return infoOf(bytes, "ISFT") == QByteArrayView(software);
}

bool VoiceWav::isChime(QByteArrayView bytes)
{
    return infoOf(bytes, "ISFT") == QByteArrayView(chimeSoftware);
}

bool VoiceWav::isMachine(QByteArrayView bytes)
{
    return infoOf(bytes, "ISFT") == QByteArrayView(machineSoftware);
}

QString VoiceWav::machineWord(QByteArrayView bytes)
{
    return isMachine(bytes) ? QString::fromUtf8(infoOf(bytes, "INAM")) : QString();
}

QByteArrayView VoiceWav::infoOf(QByteArrayView bytes, const char *id)
{
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return {};
    // Walks the chunks of the RIFF, then those of each LIST INFO.
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const qsizetype size = get32(bytes, at + 4);
        const qsizetype end = std::min(bytes.size(), at + 8 + size);
        if (std::memcmp(bytes.data() + at, "LIST", 4) == 0 && size >= 4
            && std::memcmp(bytes.data() + at + 8, "INFO", 4) == 0) {
            for (qsizetype in = at + 12; in + 8 <= end;) {
                const qsizetype inner = get32(bytes, in + 4);
                if (std::memcmp(bytes.data() + in, id, 4) == 0) {
                    const QByteArrayView value = bytes.sliced(in + 8, std::min(inner, end - in - 8));
                    const qsizetype nul = value.indexOf('\0');
                    return nul < 0 ? value : value.first(nul);
                }
                in += 8 + inner + (inner % 2);
            }
        }
        at += 8 + size + (size % 2);
    }
    return {};
}
