#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <vector>

// The WAV files tessary-record writes: 16-bit PCM, mono, with a LIST INFO chunk after the
// samples naming tessary-record as the software that made them (ISFT). Players skip the chunk;
// it is how a recorded voice is told from a shipped or home-made sound later on.
namespace VoiceWav {

inline constexpr char software[] = "tessary-record";
// A word kept silent: the program's own chime, written as the word's sound so that the
// catalogue names a file that plays, and marked so that it is told from a voice.
inline constexpr char chimeSoftware[] = "tessary-record chime";
// A machine's voice standing in for the family's: its INFO names the word it says (INAM) and
// the synthesiser's voice that said it (ICMT).
inline constexpr char machineSoftware[] = "tessary-record machine voice";

QByteArray encode(const std::vector<std::int16_t> &samples, int rate);
QByteArray encodeChime(int rate);
QByteArray encodeMachine(const std::vector<std::int16_t> &samples, int rate, const QString &word,
                         const QString &madeBy);
// True when the bytes are a RIFF WAVE whose INFO names tessary-record as its software.
bool isRecorded(QByteArrayView bytes);
bool isChime(QByteArrayView bytes);
bool isMachine(QByteArrayView bytes);
// The word a machine voice says; empty for any other file.
QString machineWord(QByteArrayView bytes);

} // namespace VoiceWav
