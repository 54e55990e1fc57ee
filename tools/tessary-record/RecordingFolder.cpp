#include "RecordingFolder.h"

#include "VoiceStore.h"
#include "catalog/Catalog.h"
#include "tools/tessary-check/ContentCheck.h"
#include "tools/tessary-check/ShellWords.h"


namespace {

// Where the README copies the installed folder to.
const QString copyName = QStringLiteral("~/tessary-my-voice");

} // namespace

RecordingFolder::Opened RecordingFolder::open(const QString &folder)
{
    Opened opened;
    const ContentCheck::Catalogue catalogue = ContentCheck::readCatalogue(folder);
    if (!catalogue.read) {
        opened.problem = QStringLiteral("The catalogue of %1 cannot be read, so there is nothing to record:\n\n%2")
                             .arg(folder, ContentCheck::describe(catalogue.problem));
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
    else if (!VoiceStore(folder).writable())
        opened.problem = copyFirst(folder);
    return opened;
}

QString RecordingFolder::copyFirst(const QString &folder)
{
    return QStringLiteral("The folder %1 cannot be changed, so no word could be kept in it. The installed "
                          "program's folder belongs to its package, and an update would overwrite it. Copy the "
                          "whole folder, program included, and record into the copy:\n\n"
                          "cp -r %2 %3\n"
                          "tessary-record %3\n\n"
                          "Then start Tessary from the copy: %3/tessary")
        .arg(folder, ShellWords::quoted(folder), copyName);
}

QString RecordingFolder::noInput()
{
    return QStringLiteral("No microphone was found, so nothing can be recorded. Connect one, or choose an input in "
                          "the desktop's sound settings, then start tessary-record again. Play and Skip still work.");
}
