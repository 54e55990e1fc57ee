#include "VoiceStore.h"

#include "VoiceWav.h"
#include "media/ContentPath.h"
#include "media/SoundFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace {

const QString soundFolder = QLatin1String(ContentPath::soundFolder);

} // namespace

VoiceStore::VoiceStore(QString programFolder)
    : m_folder(std::move(programFolder))
{
}

WriteAdvice::Refusal VoiceStore::refusal() const
{
    const QString sounds = m_folder + QLatin1Char('/') + soundFolder;
    return WriteAdvice::probe(QFileInfo(sounds).isDir() ? sounds : m_folder);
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

std::optional<SoundFile::Read> VoiceStore::read(const QString &soundName) const
{
    const ContentPath::Resolution found = ContentPath::resolve(m_folder, soundFolder, soundName);
    if (soundName.isEmpty() || !found.exists() || !QFileInfo(found.path).isFile())
        return std::nullopt;
    return SoundFile::read(found.path);
}

VoiceStore::Voice VoiceStore::voice(const QString &soundName) const
{
    const std::optional<SoundFile::Read> file = read(soundName);
    if (!file)
        return Voice::Missing;
    if (!file->ok())
        return Voice::Other;
    if (VoiceWav::isRecorded(file->bytes))
        return Voice::Recorded;
    if (VoiceWav::isMachine(file->bytes))
        return Voice::Machine;
    return VoiceWav::isChime(file->bytes) ? Voice::Chime : Voice::Other;
}

QString VoiceStore::machineWord(const QString &soundName) const
{
    const std::optional<SoundFile::Read> file = read(soundName);
    return file && file->ok() ? VoiceWav::machineWord(file->bytes) : QString();
}

Result<> VoiceStore::keep(const QString &soundName, const QByteArray &wav) const
{
    if (soundName.isEmpty())
        return Result<>::failure(QCoreApplication::translate(
            "VoiceStore",
            "The catalogue names no sound file for this word, so there is nowhere to keep it. "
            "Name one in picdata.txt first."));
    if (ContentPath::leadsOutside(soundName))
        return Result<>::failure(
            QCoreApplication::translate(
                "VoiceStore",
                "The sound \"%1\" leads outside the folder sounds/, where the program never looks. "
                "Change the name in picdata.txt first.")
                .arg(soundName));
    const QString target = keptPath(soundName);
    const QString backup = backupPath(soundName);
    if (QFileInfo(target).isFile() && !QFileInfo::exists(backup)) {
        QFile old(target);
        if (!old.open(QIODevice::ReadOnly))
            return Result<>::failure(
                QCoreApplication::translate("VoiceStore", "%1 cannot be read to keep a copy of it: %2.")
                    .arg(target, old.errorString()));
        if (const Result<> copied = WriteAdvice::write(m_folder, backup, old.readAll()); !copied.done())
            return copied;
    }
    return WriteAdvice::write(m_folder, target, wav);
}
