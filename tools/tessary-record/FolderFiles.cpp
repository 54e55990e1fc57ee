#include "FolderFiles.h"

#include "Microphone.h"
#include "PictureCrop.h"
#include "VoiceStore.h"
#include "VoiceWav.h"
#include "WriteAdvice.h"
#include "catalog/CatalogFile.h"
#include "media/ContentPath.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString pictures = QLatin1String(ContentPath::pictureFolder);
const QString sounds = QLatin1String(ContentPath::soundFolder);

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

FolderFiles::FolderFiles(QString programFolder, int pictureSide, UndoRecord &record)
    : m_folder(std::move(programFolder))
    , m_side(pictureSide)
    , m_record(record)
{
}

QString FolderFiles::fileStem(const QString &word)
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

QString FolderFiles::freshStem(const QString &word, const Catalog &catalog) const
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
            || names(catalog, true, picture) || names(catalog, false, sound);
        if (!taken)
            return candidate;
    }
}

Result<QString> FolderFiles::writePicture(const QString &stem, const QImage &picture, const QRect &square)
{
    const QString name = stem + QStringLiteral(".png");
    for (const auto &[file, side] : {std::pair{name, m_side}, std::pair{ContentPath::twinName(name), m_side * 2}}) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        PictureCrop::scaled(picture, square, side).save(&buffer, "PNG");
        const Result<> written = WriteAdvice::write(m_folder, ContentPath::form(m_folder, pictures, file), png,
                                                    WriteAdvice::Step::Edit);
        if (!written.done()) {
            removeMade();
            return Result<QString>::failure(written);
        }
        m_record.noteMade(pictures, file);
    }
    return Result<QString>::success(name);
}

Result<QString> FolderFiles::writeSound(const QString &stem, const QByteArray &voice)
{
    const QString sound = stem + QStringLiteral(".wav");
    const Result<> written = WriteAdvice::write(m_folder, ContentPath::form(m_folder, sounds, sound),
                                                voice.isEmpty() ? VoiceWav::encodeChime(Microphone::rate) : voice,
                                                WriteAdvice::Step::Edit);
    if (!written.done())
        return Result<QString>::failure(written);
    m_record.noteMade(sounds, sound);
    return Result<QString>::success(sound);
}

void FolderFiles::removeMade() const
{
    for (const auto &[folder, name] : m_record.pending().made)
        QFile::remove(ContentPath::form(m_folder, folder, name));
}

QString FolderFiles::catalogueBackupFolder() const
{
    return m_folder + QLatin1Char('/') + QLatin1String(VoiceStore::backupFolder);
}

Result<> FolderFiles::backUpCatalogue(const QByteArray &bytes) const
{
    const QString backup = CatalogFile::pathIn(catalogueBackupFolder());
    if (QFileInfo::exists(backup))
        return Result<>::success();
    return WriteAdvice::write(m_folder, backup, bytes, WriteAdvice::Step::Edit);
}

bool FolderFiles::moveToBackup(const QString &folder, const QString &name)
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
    m_record.noteSetAside(found.path, target);
    return true;
}

void FolderFiles::backUpUnused(const Catalog::Item &old, const Catalog &changed)
{
    if (!old.picture.isEmpty() && !ContentPath::leadsOutside(old.picture) && !names(changed, true, old.picture)) {
        moveToBackup(pictures, old.picture);
        moveToBackup(pictures, ContentPath::twinName(old.picture));
    }
    if (!old.sound.isEmpty() && !ContentPath::leadsOutside(old.sound) && !names(changed, false, old.sound))
        moveToBackup(sounds, old.sound);
}

QString FolderFiles::refusedPutBack(const UndoRecord::Step &step) const
{
    for (const auto &[from, to] : step.setAside) {
        if (QFileInfo::exists(from) || !QFileInfo::exists(to))
            return QCoreApplication::translate("CatalogEditor", "%1 cannot be put back: %2, so nothing was undone.")
                .arg(from,
                     QFileInfo::exists(from)
                         ? QCoreApplication::translate("CatalogEditor", "a file of that name is there now")
                         : QCoreApplication::translate("CatalogEditor", "its copy %1 is gone").arg(to));
    }
    return {};
}

void FolderFiles::putBack(const UndoRecord::Step &step)
{
    for (const auto &[folder, name] : step.made)
        moveToBackup(folder, name);
    for (auto it = step.setAside.crbegin(); it != step.setAside.crend(); ++it)
        QFile::rename(it->second, it->first);
}
