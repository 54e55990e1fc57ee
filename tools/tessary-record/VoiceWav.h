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
    // A word kept silent: the program's own chime, written as the word's sound so that the
    // catalogue names a file that plays, and marked so that it is told from a voice.
    static constexpr char chimeSoftware[] = "tessary-record chime";

    static QByteArray encode(const std::vector<std::int16_t> &samples, int rate);
    static QByteArray encodeChime(int rate);
    // True when the bytes are a RIFF WAVE whose INFO names tessary-record as its software.
    static bool isRecorded(QByteArrayView bytes);
    static bool isChime(QByteArrayView bytes);

private:
    static QByteArray encode(const std::vector<std::int16_t> &samples, int rate, const char *madeBy);
    // The INFO chunk's software, empty when there is none.
    static QByteArrayView softwareOf(QByteArrayView bytes);
};
