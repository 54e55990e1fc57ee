#include "RecorderTexts.h"

#include "catalog/Catalog.h"
#include "media/ContentPath.h"

#include <QCoreApplication>
#include <algorithm>

namespace RecorderTexts {

namespace {

QString voiceText(VoiceStore::Voice voice)
{
    switch (voice) {
    case VoiceStore::Voice::Recorded:
        return QCoreApplication::translate("RecorderTexts", "recorded voice");
    case VoiceStore::Voice::Other:
        return QCoreApplication::translate("RecorderTexts", "not recorded yet");
    case VoiceStore::Voice::Machine:
        return QCoreApplication::translate("RecorderTexts", "a machine voice until you record yours");
    case VoiceStore::Voice::Chime:
        return QCoreApplication::translate("RecorderTexts", "kept silent (Tessary plays its chime)");
    case VoiceStore::Voice::Missing:
        return QCoreApplication::translate("RecorderTexts", "no sound yet (Tessary plays its chime)");
    }
    return {};
}

} // namespace

QStringList categoryEntries(const QList<RecordingFolder::Item> &items)
{
    QStringList entries;
    for (int k = 1; k <= Catalog::categoryCount; ++k) {
        const auto words = std::count_if(items.cbegin(), items.cend(),
                                         [k](const RecordingFolder::Item &it) { return it.category == k; });
        const QString name = Catalog::categoryName(k);
        entries << (words == 0 ? QCoreApplication::translate("RecorderTexts", "%1 (no words)").arg(name)
                        : words == 1
                        ? QCoreApplication::translate("RecorderTexts", "%1 (1 word)").arg(name)
                        : QCoreApplication::translate("RecorderTexts", "%1 (%2 words)").arg(name).arg(words));
    }
    return entries;
}

QString where(const RecordingFolder::Item &item, VoiceStore::Voice voice, int recorded, qsizetype words)
{
    return QCoreApplication::translate("RecorderTexts", "%1, word %2 of %3: %4. Recorded: %5 of %6 words.")
        .arg(Catalog::categoryName(item.category))
        .arg(item.number)
        .arg(item.count)
        .arg(voiceText(voice))
        .arg(recorded)
        .arg(words);
}

QString status(const RecordingFolder::Item &item, VoiceStore::Voice voice, int recorded, qsizetype words,
               const QString &note, bool lookOnly, bool microphone)
{
    QString below = note;
    if (below.isEmpty() && lookOnly)
        below = QCoreApplication::translate(
            "RecordWindow", "Open to look and listen: another tessary-record window is changing these words.");
    else if (below.isEmpty() && !microphone)
        below = QCoreApplication::translate("RecordWindow", "No microphone was found: Play and Skip still work.");
    const QString text = where(item, voice, recorded, words);
    return below.isEmpty() ? text : text + QLatin1Char('\n') + below;
}

QString kept(const RecordingFolder::Item &item, bool last)
{
    QString text = QCoreApplication::translate("RecordWindow", "Kept \"%1\" as %2/%3.")
                       .arg(item.word, QLatin1String(ContentPath::soundFolder), item.sound);
    if (last)
        text += QCoreApplication::translate("RecordWindow",
                                            " That was the last word: close the window when you are done.");
    return text;
}

} // namespace RecorderTexts
