#pragma once

#include "Result.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// A speech synthesiser's voice standing in for the family's until they record their own: the
// voices installed (espeak-ng's, and Festival's Catalan voice Ona), and a word said by one of
// them as a take, processed as a take from the microphone is (trimmed, and brought to the
// loudness of the words Tessary ships). It is made once, when the parent asks, and kept as the
// word's sound like a take; the program never runs a synthesiser.
namespace MachineVoice {

struct Voice
{
    enum class Synthesiser { EspeakNg, Festival };

    Synthesiser synthesiser = Synthesiser::EspeakNg;
    QString program;     // the synthesiser's full path
    QString voice;       // the synthesiser's own name for it: "es", "pt-br", "voice_upc_ca_ona_hts"
    QString language;    // lower case, '-' between the parts: "es", "pt-br", "cmn"
    QStringList alsoFor; // other languages it says ("zh" for "cmn")
    QString name;        // for the parent: the language's own name, and the synthesiser's

    // "espeak-ng es": which voice made a word, as kept in its file.
    QString madeBy() const;
};

// The voices of the synthesisers found in `paths` (PATH when empty), Festival's Catalan voice
// first where it is installed; none when no synthesiser is.
QList<Voice> installed(const QStringList &paths = {});

// The voice of `voices` that says the language (a locale's name: "pt_BR", "ca", "zh_CN"): the
// one for exactly it, else one for its language; the first listed wins, so Festival's Ona
// speaks Catalan before espeak-ng does.
std::optional<Voice> forLanguage(const QList<Voice> &voices, const QString &language);

// The word said by the voice, as a take at TakeProcessor::rate: the samples, or why there are none
// in words for the parent.
Result<std::vector<std::int16_t>> say(const Voice &voice, const QString &word);

} // namespace MachineVoice
