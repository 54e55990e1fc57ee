#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <vector>

// The WAV files tessary-record writes: 16-bit PCM, mono, with a LIST INFO chunk after the
// samples naming tessary-record as the software that made them (ISFT). Players skip the chunk;
// it is how a recorded voice is told from a shipped or home-made sound later on.
class VoiceWav
{
public:
    static constexpr char software[] = "tessary-record";

    static QByteArray encode(const std::vector<std::int16_t> &samples, int rate);
    // True when the bytes are a RIFF WAVE whose INFO names tessary-record as its software.
    static bool isRecorded(QByteArrayView bytes);
};
