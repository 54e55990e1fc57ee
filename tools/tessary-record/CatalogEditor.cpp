#include "CatalogEditor.h"

#include "Microphone.h"
#include "PictureCrop.h"
#include "VoiceStore.h"
#include "VoiceWav.h"
#include "WriteAdvice.h"
#include "catalog/CatalogFile.h"
#include "catalog/CatalogWriter.h"
#include "core/ProgramError.h"
#include "media/ContentPath.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

const QString pictures = QLatin1String(ContentPath::pictureFolder);
const QString sounds = QLatin1String(ContentPath::soundFolder);

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool names(const Catalog &catalog, bool picture, const QString &name)
{
    for (int k = 1; k <= Catalog::categoryCount; ++k) {
        for (int i = 1; i <= catalog.count(k); ++i) {
            const Catalog::Item &item = catalog.item(k, i);
            if ((picture ? item.picture : item.sound).compare(name, Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

} // namespace

CatalogEditor::CatalogEditor(QString programFolder, int pictureSide)
    : m_folder(std::move(programFolder))
    , m_side(pictureSide)
{
}

QString CatalogEditor::load()
{
    const CatalogFile::Reading reading = CatalogFile::readForTool(m_folder);
    if (!reading.read)
        return QCoreApplication::translate("CatalogEditor",
                                           "The catalogue of %1 cannot be read, so no word can be changed:\n\n%2")
            .arg(m_folder, QCoreApplication::translate("CatalogEditor", "Problem: ") + reading.locatedProblem());
    m_bytes = reading.bytes;
    m_catalog = reading.read->catalog;
    return {};
}

QString CatalogEditor::fileStem(const QString &word)
{
    QString stem;
    for (const QChar ch : word.normalized(QString::NormalizationForm_KD).toLower()) {
        if ((ch >= u'a' && ch <= u'z') || (ch >= u'0' && ch <= u'9'))
            stem += ch;
        else if (ch.category() == QChar::Mark_NonSpacing)
            continue; // an accent, split from its letter above
        else if (!stem.isEmpty() && !stem.endsWith(QLatin1Char('-')))
            stem += QLatin1Char('-');
    }
    while (stem.endsWith(QLatin1Char('-')))
        stem.chop(1);
    return stem.isEmpty() ? QStringLiteral("word") : stem.left(40);
}

QString CatalogEditor::freshStem(const QString &word) const
{
    const QString stem = fileStem(word);
    for (int n = 1;; ++n) {
        const QString candidate = n == 1 ? stem : QStringLiteral("%1-%2").arg(stem).arg(n);
        const QString picture = candidate + QStringLiteral(".png");
        const QString sound = candidate + QStringLiteral(".wav");
        const bool taken = ContentPath::resolve(m_folder, pictures, picture).found != ContentPath::Found::Missing
            || ContentPath::resolve(m_folder, pictures, ContentPath::twinName(picture)).found
                != ContentPath::Found::Missing
            || ContentPath::resolve(m_folder, sounds, sound).found != ContentPath::Found::Missing
            || names(m_catalog, true, picture) || names(m_catalog, false, sound);
        if (!taken)
            return candidate;
    }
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

bool CatalogEditor::unchangedOnDisk(Outcome *outcome)
{
    m_pending = Step{m_bytes, {}, {}, {}, {}};
    m_afterWrite = false;
    if (readAll(CatalogFile::pathIn(m_folder)) == m_bytes)
        return true;
    outcome->reloaded = true;
    const QString problem = load();
    outcome->message = QCoreApplication::translate(
        "CatalogEditor",
        "picdata.txt was changed by another program since tessary-record read it, so "
        "nothing was written. It has been read again: look the words over and do it "
        "again.");
    if (!problem.isEmpty())
        outcome->message += QLatin1Char('\n') + problem;
    return false;
}

bool CatalogEditor::writeCatalogue(const Catalog &changed, QString *problem)
{
    const QString path = CatalogFile::pathIn(m_folder);
    const QString backup = m_folder + QLatin1Char('/') + QLatin1String(VoiceStore::backupFolder) + QLatin1Char('/')
        + QLatin1String(Catalog::fileName);
    if (!QFileInfo::exists(backup)) {
        *problem = WriteAdvice::write(m_folder, backup, m_bytes, WriteAdvice::Step::Edit);
        if (!problem->isEmpty())
            return false;
    }
    QByteArray bytes;
    try {
        bytes = CatalogWriter::rewrite(m_bytes, changed);
    } catch (const std::exception &) {
        // The file read as a catalogue a moment ago; a field it cannot hold was refused earlier.
        bytes = CatalogWriter::write(changed);
    }
    *problem = WriteAdvice::write(m_folder, path, bytes, WriteAdvice::Step::Edit);
    if (!problem->isEmpty())
        return false;
    m_pending.after = bytes;
    m_last = m_pending;
    m_afterWrite = true; // files set aside from now on belong to this change
    m_bytes = bytes;
    m_catalog = changed;
    return true;
}

QStringList CatalogEditor::writePicture(const QString &stem, const QImage &picture, const QRect &square,
                                        QString *problem) const
{
    const QString name = stem + QStringLiteral(".png");
    QStringList written;
    for (const auto &[file, side] : {std::pair{name, m_side}, std::pair{ContentPath::twinName(name), m_side * 2}}) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        PictureCrop::scaled(picture, square, side).save(&buffer, "PNG");
        *problem = WriteAdvice::write(m_folder, ContentPath::form(m_folder, pictures, file), png,
                                      WriteAdvice::Step::Edit);
        if (!problem->isEmpty()) {
            for (const QString &done : std::as_const(written))
                QFile::remove(ContentPath::form(m_folder, pictures, done));
            return {};
        }
        written << file;
        m_pending.made << std::pair{pictures, file};
    }
    return written;
}

bool CatalogEditor::moveToBackup(const QString &folder, const QString &name) const
{
    const ContentPath::Resolution found = ContentPath::resolve(m_folder, folder, name);
    if (!found.exists())
        return true;
    const QString into = m_folder + QLatin1Char('/') + folder + QLatin1Char('/')
        + QLatin1String(VoiceStore::backupFolder);
    QDir().mkpath(into);
    const QFileInfo info(found.path);
    QString target = into + QLatin1Char('/') + info.fileName();
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = into + QLatin1Char('/')
            + QStringLiteral("%1-%2.%3").arg(info.completeBaseName()).arg(n).arg(info.suffix());
    if (!QFile::rename(found.path, target))
        return false;
    (m_afterWrite && m_last ? *m_last : m_pending).setAside << std::pair{found.path, target};
    return true;
}

void CatalogEditor::backUpUnused(const Catalog::Item &old, const Catalog &changed) const
{
    if (!old.picture.isEmpty() && !ContentPath::leadsOutside(old.picture) && !names(changed, true, old.picture)) {
        moveToBackup(pictures, old.picture);
        moveToBackup(pictures, ContentPath::twinName(old.picture));
    }
    if (!old.sound.isEmpty() && !ContentPath::leadsOutside(old.sound) && !names(changed, false, old.sound))
        moveToBackup(sounds, old.sound);
}

CatalogEditor::Outcome CatalogEditor::noted(const Outcome &outcome)
{
    if (outcome.done && m_last)
        m_last->what = outcome.message;
    return outcome;
}

CatalogEditor::Outcome CatalogEditor::undo()
{
    Outcome outcome;
    if (!m_last) {
        outcome.message = QCoreApplication::translate("CatalogEditor", "There is no change to undo.");
        return outcome;
    }
    const Step last = *m_last;
    if (!unchangedOnDisk(&outcome) || m_bytes != last.after) {
        m_last.reset();
        if (!outcome.reloaded)
            outcome.message = QCoreApplication::translate(
                "CatalogEditor", "picdata.txt was changed since, so the last change cannot be undone.");
        return outcome;
    }
    for (const auto &[from, to] : last.setAside) {
        if (QFileInfo::exists(from) || !QFileInfo::exists(to)) {
            outcome.message =
                QCoreApplication::translate("CatalogEditor", "%1 cannot be put back: %2, so nothing was undone.")
                    .arg(from,
                         QFileInfo::exists(from)
                             ? QCoreApplication::translate("CatalogEditor", "a file of that name is there now")
                             : QCoreApplication::translate("CatalogEditor", "its copy %1 is gone").arg(to));
            return outcome;
        }
    }
    const QString path = CatalogFile::pathIn(m_folder);
    outcome.message = WriteAdvice::write(m_folder, path, last.before, WriteAdvice::Step::Edit);
    if (!outcome.message.isEmpty())
        return outcome;
    m_last.reset();
    // What the change made goes aside in its turn, and what it set aside comes back.
    for (const auto &[folder, name] : last.made)
        moveToBackup(folder, name);
    for (auto it = last.setAside.crbegin(); it != last.setAside.crend(); ++it)
        QFile::rename(it->second, it->first);
    load();
    outcome.done = true;
    outcome.message = QCoreApplication::translate("CatalogEditor", "Undone: %1").arg(last.what);
    return outcome;
}

CatalogEditor::Outcome CatalogEditor::add(int category, const QImage &picture, const QRect &square, const QString &word,
                                          const QByteArray &voice)
{
    Outcome outcome;
    if (!unchangedOnDisk(&outcome))
        return outcome;
    outcome.message = refusedAdd(category);
    if (outcome.message.isEmpty())
        outcome.message = refusedWord(category, word);
    if (outcome.message.isEmpty() && picture.isNull())
        outcome.message = QCoreApplication::translate("CatalogEditor", "Choose a picture for the word first.");
    if (!outcome.message.isEmpty())
        return outcome;

    const QString stem = freshStem(word);
    const QString sound = stem + QStringLiteral(".wav");
    QString problem;
    const QStringList written = writePicture(stem, picture, square, &problem);
    if (written.isEmpty()) {
        outcome.message = problem;
        return outcome;
    }
    const QString soundPath = ContentPath::form(m_folder, sounds, sound);
    m_pending.made << std::pair{sounds, sound};
    problem = WriteAdvice::write(m_folder, soundPath, voice.isEmpty() ? VoiceWav::encodeChime(Microphone::rate) : voice,
                                 WriteAdvice::Step::Edit);
    Catalog changed = m_catalog;
    changed.append(category, {written.first(), word.trimmed(), sound});
    if (problem.isEmpty() && writeCatalogue(changed, &problem)) {
        outcome.done = true;
        outcome.category = category;
        outcome.number = changed.count(category);
        outcome.message = QCoreApplication::translate("CatalogEditor", "Added %1 to %2 as word %3.")
                              .arg(ProgramError::quoted(word.trimmed()), Catalog::categoryName(category))
                              .arg(outcome.number);
        return noted(outcome);
    }
    // Nothing names the new files: take them away again.
    for (const QString &file : written)
        QFile::remove(ContentPath::form(m_folder, pictures, file));
    QFile::remove(soundPath);
    outcome.message = problem;
    return outcome;
}

CatalogEditor::Outcome CatalogEditor::changeWord(int category, int number, const QString &word)
{
    Outcome outcome;
    if (!unchangedOnDisk(&outcome))
        return outcome;
    outcome.message = refusedWord(category, word, number);
    if (!outcome.message.isEmpty())
        return outcome;
    Catalog changed = m_catalog;
    Catalog::Item item = changed.item(category, number);
    const QString before = item.word;
    item.word = word.trimmed();
    changed.setItem(category, number, item);
    if (!writeCatalogue(changed, &outcome.message))
        return outcome;
    outcome = {true,
               QCoreApplication::translate("CatalogEditor", "%1 is now %2.")
                   .arg(ProgramError::quoted(before), ProgramError::quoted(item.word)),
               false, category, number};
    return noted(outcome);
}

CatalogEditor::Outcome CatalogEditor::changePicture(int category, int number, const QImage &picture,
                                                    const QRect &square)
{
    Outcome outcome;
    if (!unchangedOnDisk(&outcome))
        return outcome;
    if (picture.isNull()) {
        outcome.message = QCoreApplication::translate("CatalogEditor", "Choose a picture for the word first.");
        return outcome;
    }
    const Catalog::Item old = m_catalog.item(category, number);
    const QStringList written = writePicture(freshStem(old.word), picture, square, &outcome.message);
    if (written.isEmpty())
        return outcome;
    Catalog changed = m_catalog;
    Catalog::Item item = old;
    item.picture = written.first();
    changed.setItem(category, number, item);
    if (!writeCatalogue(changed, &outcome.message)) {
        for (const QString &file : written)
            QFile::remove(ContentPath::form(m_folder, pictures, file));
        return outcome;
    }
    backUpUnused(old, changed);
    outcome = {
        true,
        QCoreApplication::translate("CatalogEditor", "%1 has its new picture.").arg(ProgramError::quoted(item.word)),
        false, category, number};
    return noted(outcome);
}

CatalogEditor::Outcome CatalogEditor::remove(int category, int number)
{
    Outcome outcome;
    if (!unchangedOnDisk(&outcome))
        return outcome;
    const Catalog::Item old = m_catalog.item(category, number);
    Catalog changed = m_catalog;
    changed.remove(category, number);
    if (!writeCatalogue(changed, &outcome.message))
        return outcome;
    backUpUnused(old, changed);
    outcome = {
        true,
        QCoreApplication::translate("CatalogEditor", "Removed %1 from %2. Its files are kept in pics/%3 and sounds/%3.")
            .arg(ProgramError::quoted(old.word), Catalog::categoryName(category),
                 QLatin1String(VoiceStore::backupFolder)),
        false, category, std::min(number, changed.count(category))};
    return noted(outcome);
}

CatalogEditor::Outcome CatalogEditor::moveBy(int category, int number, int step)
{
    Outcome outcome;
    if (!unchangedOnDisk(&outcome))
        return outcome;
    const int to = number + step;
    if (to < 1 || to > m_catalog.count(category)) {
        outcome.message = QCoreApplication::translate("CatalogEditor", "%1 is already the %2 word of %3.")
                              .arg(ProgramError::quoted(m_catalog.item(category, number).word),
                                   step < 0 ? QCoreApplication::translate("CatalogEditor", "first")
                                            : QCoreApplication::translate("CatalogEditor", "last"),
                                   Catalog::categoryName(category));
        return outcome;
    }
    Catalog changed = m_catalog;
    changed.setItem(category, to, m_catalog.item(category, number));
    changed.setItem(category, number, m_catalog.item(category, to));
    if (!writeCatalogue(changed, &outcome.message))
        return outcome;
    outcome = {true,
               QCoreApplication::translate("CatalogEditor", "%1 is now word %2 of %3.")
                   .arg(ProgramError::quoted(changed.item(category, to).word))
                   .arg(to)
                   .arg(Catalog::categoryName(category)),
               false, category, to};
    return noted(outcome);
}

CatalogEditor::Outcome CatalogEditor::moveTo(int category, int number, int toCategory)
{
    Outcome outcome;
    if (!unchangedOnDisk(&outcome))
        return outcome;
    const Catalog::Item item = m_catalog.item(category, number);
    if (toCategory == category) {
        outcome.message = QCoreApplication::translate("CatalogEditor", "%1 is in %2 already.")
                              .arg(ProgramError::quoted(item.word), Catalog::categoryName(category));
        return outcome;
    }
    outcome.message = refusedAdd(toCategory);
    if (outcome.message.isEmpty())
        outcome.message = refusedWord(toCategory, item.word);
    if (!outcome.message.isEmpty())
        return outcome;
    Catalog changed = m_catalog;
    changed.remove(category, number);
    changed.append(toCategory, item);
    if (!writeCatalogue(changed, &outcome.message))
        return outcome;
    outcome = {true,
               QCoreApplication::translate("CatalogEditor", "Moved %1 to %2.")
                   .arg(ProgramError::quoted(item.word), Catalog::categoryName(toCategory)),
               false, toCategory, changed.count(toCategory)};
    return noted(outcome);
}
