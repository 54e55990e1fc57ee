#include "VoiceStore.h"

#include "VoiceWav.h"
#include "media/ContentPath.h"
#include "media/SoundFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

namespace {

const QString soundFolder = QLatin1String(ContentPath::soundFolder);

// Writes through a temporary file in the same folder, renamed over the target at the end.
QString writeWhole(const QString &path, const QByteArray &bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QStringLiteral("The folder %1 cannot be made.").arg(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return QStringLiteral("%1 cannot be written: %2.").arg(path, file.errorString());
    return {};
}

} // namespace

VoiceStore::VoiceStore(QString programFolder)
    : m_folder(std::move(programFolder))
{
}

bool VoiceStore::writable() const
{
    const QString sounds = m_folder + QLatin1Char('/') + soundFolder;
    const QString where = QFileInfo(sounds).isDir() ? sounds : m_folder;
    QTemporaryFile probe(where + QStringLiteral("/.tessary-record-XXXXXX"));
    return probe.open();
}

QString VoiceStore::playedPath(const QString &soundName) const
{
    return ContentPath::resolve(m_folder, soundFolder, soundName).path;
}

QString VoiceStore::keptPath(const QString &soundName) const
{
    return ContentPath::form(m_folder, soundFolder, soundName);
}

QString VoiceStore::backupPath(const QString &soundName) const
{
    return ContentPath::form(m_folder, soundFolder, QLatin1String(backupFolder) + QLatin1Char('/') + soundName);
}

VoiceStore::Voice VoiceStore::voice(const QString &soundName) const
{
    const ContentPath::Resolution found = ContentPath::resolve(m_folder, soundFolder, soundName);
    if (soundName.isEmpty() || !found.exists() || !QFileInfo(found.path).isFile())
        return Voice::Missing;
    const SoundFile::Read file = SoundFile::read(found.path);
    return file.ok() && VoiceWav::isRecorded(file.bytes) ? Voice::Recorded : Voice::Other;
}

QString VoiceStore::keep(const QString &soundName, const QByteArray &wav) const
{
    if (soundName.isEmpty())
        return QStringLiteral("The catalogue names no sound file for this word, so there is nowhere to keep it. "
                              "Name one in picdata.txt first.");
    if (ContentPath::leadsOutside(soundName))
        return QStringLiteral("The sound \"%1\" leads outside the folder sounds/, where the program never looks. "
                              "Change the name in picdata.txt first.")
            .arg(soundName);
    const QString target = keptPath(soundName);
    const QString backup = backupPath(soundName);
    if (QFileInfo(target).isFile() && !QFileInfo::exists(backup)) {
        QFile old(target);
        if (!old.open(QIODevice::ReadOnly))
            return QStringLiteral("%1 cannot be read to keep a copy of it: %2.").arg(target, old.errorString());
        const QString failed = writeWhole(backup, old.readAll());
        if (!failed.isEmpty())
            return failed;
    }
    return writeWhole(target, wav);
}
