#include "RecordingFolder.h"

#include "VoiceStore.h"
#include "WriteAdvice.h"
#include "catalog/Catalog.h"
#include "catalog/CatalogFile.h"

RecordingFolder::Opened RecordingFolder::open(const QString &folder)
{
    Opened opened;
    const CatalogFile::Reading catalogue = CatalogFile::readForTool(folder);
    if (!catalogue.read) {
        opened.problem = QStringLiteral("The catalogue of %1 cannot be read, so there is nothing to record:\n\n%2")
                             .arg(folder, QStringLiteral("Problem: ") + catalogue.locatedProblem());
        return opened;
    }
    const Catalog &read = catalogue.read->catalog;
    for (int k = 1; k <= Catalog::categoryCount; ++k) {
        const int count = read.count(k);
        for (int i = 1; i <= count; ++i) {
            const Catalog::Item &item = read.item(k, i);
            opened.items << Item{k, i, count, item.picture, item.word, item.sound};
        }
    }
    if (opened.items.isEmpty())
        opened.problem = QStringLiteral("The catalogue of %1 names no words, so there is nothing to record.").arg(folder);
    else if (const WriteAdvice::Refusal refusal = VoiceStore(folder).refusal(); refusal.error != 0)
        opened.problem = WriteAdvice::atStart(folder, refusal);
    return opened;
}

QString RecordingFolder::noInput()
{
    return QStringLiteral("No microphone was found, so nothing can be recorded. Connect one, or choose an input in "
                          "the desktop's sound settings, then start tessary-record again. Play and Skip still work.");
}
