#pragma once

#include "WriteAdvice.h"
#include "media/SoundFile.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The words' sounds of one program folder, as tessary-record reads and replaces them. A kept
// take is written as sounds/<the item's sound name>, exactly as the catalogue writes the name,
// through a temporary file beside it that is then renamed over it, so the program never finds
// half a file. Whatever file it replaces is first copied to sounds/.tessary-record-backup/
// under the same name, once: later takes of the same word leave that first file there.
class VoiceStore
{
public:
    // In pics/ and sounds/: where the tool keeps what it replaced or removed.
    static constexpr char backupFolder[] = ".tessary-record-backup";

    // What an item's sound file holds now.
    enum class Voice {
        Recorded, // a take kept by tessary-record
        Other,    // a sound from elsewhere: the shipped voice, or one made by hand
        Machine,  // a machine's voice, standing in until the family records theirs
        Chime,    // kept silent: the file is the program's chime
        Missing,  // no file (the program plays its chime)
    };

    explicit VoiceStore(QString programFolder);

    const QString &folder() const { return m_folder; }

    // Whether takes can be kept here: a file can be made in sounds/ (in the folder itself
    // while it has no sounds/); error 0 when it can.
    WriteAdvice::Refusal refusal() const;

    Voice voice(const QString &soundName) const;
    // The word the name's machine voice says; empty when its sound is no machine's voice.
    QString machineWord(const QString &soundName) const;
    // The file the program plays for the name now (possibly in another letter case); empty for
    // a name that leads outside sounds/.
    QString playedPath(const QString &soundName) const;
    QString keptPath(const QString &soundName) const;
    QString backupPath(const QString &soundName) const;

    // Writes the WAV bytes as the name's sound: done, or not with what went wrong, in words for
    // the parent.
    Result<> keep(const QString &soundName, const QByteArray &wav) const;

private:
    // The name's sound file as read, when there is one.
    std::optional<SoundFile::Read> read(const QString &soundName) const;

    QString m_folder;
};
