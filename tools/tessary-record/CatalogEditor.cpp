#include "CatalogEditor.h"

#include "VoiceStore.h"
#include "WriteAdvice.h"
#include "catalog/CatalogFile.h"
#include "catalog/CatalogWriter.h"
#include "core/ProgramError.h"

#include <QCoreApplication>
#include <QFile>

#include <stdexcept>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

CatalogEditor::CatalogEditor(QString programFolder, int pictureSide)
    : m_folder(std::move(programFolder))
    , m_side(pictureSide)
    , m_files(m_folder, m_side, m_undo)
{
}

std::optional<Catalog> CatalogEditor::original() const
{
    const CatalogFile::Reading backup = CatalogFile::readForTool(m_files.catalogueBackupFolder());
    return backup.read ? std::optional<Catalog>(backup.read->catalog) : std::nullopt;
}

Result<> CatalogEditor::load()
{
    const CatalogFile::Reading reading = CatalogFile::readForTool(m_folder);
    if (!reading.read)
        return Result<>::failure(
            QCoreApplication::translate("CatalogEditor",
                                        "The catalogue of %1 cannot be read, so no word can be changed:\n\n%2")
                .arg(m_folder, QCoreApplication::translate("CatalogEditor", "Problem: ") + reading.locatedProblem()));
    m_bytes = reading.bytes;
    m_catalog = reading.read->catalog;
    return Result<>::success();
}

QString CatalogEditor::refusedWord(int category, const QString &word, int except) const
{
    const QString trimmed = word.trimmed();
    if (trimmed.isEmpty())
        return QCoreApplication::translate(
            "CatalogEditor", "Type the word first: it is what the child sees under the picture and hears.");
    if (!CatalogWriter::canHold(trimmed))
        return QCoreApplication::translate(
            "CatalogEditor",
            "A word cannot hold a double quote (\") or a line break: the catalogue would end the "
            "word there. Leave it out.");
    for (int i = 1; i <= m_catalog.count(category); ++i) {
        if (i != except && m_catalog.item(category, i).word.trimmed().compare(trimmed, Qt::CaseInsensitive) == 0)
            return QCoreApplication::translate(
                       "CatalogEditor",
                       "%1 already has the word %2: the Match Game could show both and count only one as "
                       "right. Choose another word, or change that one.")
                .arg(Catalog::categoryName(category), ProgramError::quoted(trimmed));
    }
    return {};
}

QString CatalogEditor::refusedAdd(int category) const
{
    if (m_catalog.count(category) >= Catalog::capacity)
        return QCoreApplication::translate(
                   "CatalogEditor",
                   "%1 already holds %2 words, as many as a category can. Remove one first, or add the "
                   "word to another category.")
            .arg(Catalog::categoryName(category))
            .arg(Catalog::capacity);
    return {};
}

Result<> CatalogEditor::unchangedOnDisk()
{
    m_undo.begin(m_bytes);
    if (readAll(CatalogFile::pathIn(m_folder)) == m_bytes)
        return Result<>::success();
    const Result<> read = load();
    QString message = QCoreApplication::translate(
        "CatalogEditor",
        "picdata.txt was changed by another program since tessary-record read it, so "
        "nothing was written. It has been read again: look the words over and do it "
        "again.");
    if (!read.done())
        message += QLatin1Char('\n') + read.message();
    return Result<>::reread(message);
}

Result<> CatalogEditor::writeCatalogue(const Catalog &changed)
{
    if (const Result<> backedUp = m_files.backUpCatalogue(m_bytes); !backedUp.done())
        return backedUp;
    QByteArray bytes;
    try {
        bytes = CatalogWriter::rewrite(m_bytes, changed);
    } catch (const std::exception &) {
        // The file read as a catalogue a moment ago; a field it cannot hold was refused earlier.
        bytes = CatalogWriter::write(changed);
    }
    if (const Result<> written = WriteAdvice::write(m_folder, CatalogFile::pathIn(m_folder), bytes,
                                                    WriteAdvice::Step::Edit);
        !written.done())
        return written;
    m_undo.written(bytes); // files set aside from now on belong to this change
    m_bytes = bytes;
    m_catalog = changed;
    return Result<>::success();
}

Result<CatalogEditor::Place> CatalogEditor::noted(Place place, const QString &message)
{
    m_undo.describe(message);
    return Result<Place>::success(place, message);
}

Result<> CatalogEditor::undo()
{
    if (!m_undo.last())
        return Result<>::failure(QCoreApplication::translate("CatalogEditor", "There is no change to undo."));
    const UndoRecord::Step last = *m_undo.last();
    if (const Result<> same = unchangedOnDisk(); !same.done()) {
        m_undo.forget();
        return same;
    }
    if (m_bytes != last.after) {
        m_undo.forget();
        return Result<>::failure(QCoreApplication::translate(
            "CatalogEditor", "picdata.txt was changed since, so the last change cannot be undone."));
    }
    if (const QString refused = m_files.refusedPutBack(last); !refused.isEmpty())
        return Result<>::failure(refused);
    if (const Result<> written = WriteAdvice::write(m_folder, CatalogFile::pathIn(m_folder), last.before,
                                                    WriteAdvice::Step::Edit);
        !written.done())
        return written;
    m_undo.forget();
    m_files.putBack(last);
    // Read as a catalogue when the change was made: it reads again.
    static_cast<void>(load());
    return Result<>::success(QCoreApplication::translate("CatalogEditor", "Undone: %1").arg(last.what));
}

Result<CatalogEditor::Place> CatalogEditor::add(int category, const QImage &picture, const QRect &square,
                                                const QString &word, const QByteArray &voice)
{
    if (const Result<> same = unchangedOnDisk(); !same.done())
        return Result<Place>::failure(same);
    QString refused = refusedAdd(category);
    if (refused.isEmpty())
        refused = refusedWord(category, word);
    if (refused.isEmpty() && picture.isNull())
        refused = QCoreApplication::translate("CatalogEditor", "Choose a picture for the word first.");
    if (!refused.isEmpty())
        return Result<Place>::failure(refused);

    const QString stem = m_files.freshStem(word, m_catalog);
    const Result<QString> pictureWritten = m_files.writePicture(stem, picture, square);
    if (!pictureWritten.done())
        return Result<Place>::failure(pictureWritten);
    const Result<QString> soundWritten = m_files.writeSound(stem, voice);
    Catalog changed = m_catalog;
    changed.append(category, {pictureWritten.value(), word.trimmed(), soundWritten.value()});
    const Result<> written = soundWritten.done() ? writeCatalogue(changed) : Result<>::failure(soundWritten);
    if (!written.done()) {
        // Nothing names the new files: take them away again.
        m_files.removeMade();
        return Result<Place>::failure(written);
    }
    const int number = changed.count(category);
    return noted({category, number},
                 QCoreApplication::translate("CatalogEditor", "Added %1 to %2 as word %3.")
                     .arg(ProgramError::quoted(word.trimmed()), Catalog::categoryName(category))
                     .arg(number));
}

Result<CatalogEditor::Place> CatalogEditor::changeWord(int category, int number, const QString &word)
{
    if (const Result<> same = unchangedOnDisk(); !same.done())
        return Result<Place>::failure(same);
    if (const QString refused = refusedWord(category, word, number); !refused.isEmpty())
        return Result<Place>::failure(refused);
    Catalog changed = m_catalog;
    Catalog::Item item = changed.item(category, number);
    const QString before = item.word;
    item.word = word.trimmed();
    changed.setItem(category, number, item);
    if (const Result<> written = writeCatalogue(changed); !written.done())
        return Result<Place>::failure(written);
    return noted({category, number},
                 QCoreApplication::translate("CatalogEditor", "%1 is now %2.")
                     .arg(ProgramError::quoted(before), ProgramError::quoted(item.word)));
}

Result<CatalogEditor::Place> CatalogEditor::changePicture(int category, int number, const QImage &picture,
                                                          const QRect &square)
{
    if (const Result<> same = unchangedOnDisk(); !same.done())
        return Result<Place>::failure(same);
    if (picture.isNull())
        return Result<Place>::failure(
            QCoreApplication::translate("CatalogEditor", "Choose a picture for the word first."));
    const Catalog::Item old = m_catalog.item(category, number);
    const Result<QString> pictureWritten = m_files.writePicture(m_files.freshStem(old.word, m_catalog), picture,
                                                                square);
    if (!pictureWritten.done())
        return Result<Place>::failure(pictureWritten);
    Catalog changed = m_catalog;
    Catalog::Item item = old;
    item.picture = pictureWritten.value();
    changed.setItem(category, number, item);
    if (const Result<> written = writeCatalogue(changed); !written.done()) {
        m_files.removeMade();
        return Result<Place>::failure(written);
    }
    m_files.backUpUnused(old, changed);
    return noted(
        {category, number},
        QCoreApplication::translate("CatalogEditor", "%1 has its new picture.").arg(ProgramError::quoted(item.word)));
}

Result<CatalogEditor::Place> CatalogEditor::remove(int category, int number)
{
    if (const Result<> same = unchangedOnDisk(); !same.done())
        return Result<Place>::failure(same);
    const Catalog::Item old = m_catalog.item(category, number);
    Catalog changed = m_catalog;
    changed.remove(category, number);
    if (const Result<> written = writeCatalogue(changed); !written.done())
        return Result<Place>::failure(written);
    m_files.backUpUnused(old, changed);
    return noted(
        {category, std::min(number, changed.count(category))},
        QCoreApplication::translate("CatalogEditor", "Removed %1 from %2. Its files are kept in pics/%3 and sounds/%3.")
            .arg(ProgramError::quoted(old.word), Catalog::categoryName(category),
                 QLatin1String(VoiceStore::backupFolder)));
}

Result<CatalogEditor::Place> CatalogEditor::moveBy(int category, int number, int step)
{
    if (const Result<> same = unchangedOnDisk(); !same.done())
        return Result<Place>::failure(same);
    const int to = number + step;
    if (to < 1 || to > m_catalog.count(category))
        return Result<Place>::failure(QCoreApplication::translate("CatalogEditor", "%1 is already the %2 word of %3.")
                                          .arg(ProgramError::quoted(m_catalog.item(category, number).word),
                                               step < 0 ? QCoreApplication::translate("CatalogEditor", "first")
                                                        : QCoreApplication::translate("CatalogEditor", "last"),
                                               Catalog::categoryName(category)));
    Catalog changed = m_catalog;
    changed.setItem(category, to, m_catalog.item(category, number));
    changed.setItem(category, number, m_catalog.item(category, to));
    if (const Result<> written = writeCatalogue(changed); !written.done())
        return Result<Place>::failure(written);
    return noted({category, to},
                 QCoreApplication::translate("CatalogEditor", "%1 is now word %2 of %3.")
                     .arg(ProgramError::quoted(changed.item(category, to).word))
                     .arg(to)
                     .arg(Catalog::categoryName(category)));
}

Result<CatalogEditor::Place> CatalogEditor::moveTo(int category, int number, int toCategory)
{
    if (const Result<> same = unchangedOnDisk(); !same.done())
        return Result<Place>::failure(same);
    const Catalog::Item item = m_catalog.item(category, number);
    if (toCategory == category)
        return Result<Place>::failure(QCoreApplication::translate("CatalogEditor", "%1 is in %2 already.")
                                          .arg(ProgramError::quoted(item.word), Catalog::categoryName(category)));
    QString refused = refusedAdd(toCategory);
    if (refused.isEmpty())
        refused = refusedWord(toCategory, item.word);
    if (!refused.isEmpty())
        return Result<Place>::failure(refused);
    Catalog changed = m_catalog;
    changed.remove(category, number);
    changed.append(toCategory, item);
    if (const Result<> written = writeCatalogue(changed); !written.done())
        return Result<Place>::failure(written);
    return noted({toCategory, changed.count(toCategory)},
                 QCoreApplication::translate("CatalogEditor", "Moved %1 to %2.")
                     .arg(ProgramError::quoted(item.word), Catalog::categoryName(toCategory)));
}
