#pragma once

#include "Result.h"
#include "UndoRecord.h"
#include "catalog/Catalog.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>

// The files of a program folder that the parent's edits write and set aside, each noted in the
// undo record as it is written or moved. New pictures are written as PNG at the picture box's
// size, with their twin of twice the size; new files are named from the word (fileStem), unique
// in the folder. A file no longer needed is moved into the backup folder of pics/ or sounds/,
// never deleted; the catalogue is copied once to .tessary-record-backup/picdata.txt.
class FolderFiles
{
public:
    FolderFiles(QString programFolder, int pictureSide, UndoRecord &record);

    // Letters a-z and digits from the word, accents dropped, words joined by "-"; "word" when
    // nothing is left.
    static QString fileStem(const QString &word);
    // A file stem no file of pics/ or sounds/ and no name of the catalogue uses yet.
    QString freshStem(const QString &word, const Catalog &catalog) const;

    // Writes the picture and its twin as pics/<stem>.png: done with the picture's name.
    Result<QString> writePicture(const QString &stem, const QImage &picture, const QRect &square);
    // Writes the voice as sounds/<stem>.wav, or the program's chime when there is none: done
    // with its name.
    Result<QString> writeSound(const QString &stem, const QByteArray &voice);
    // Takes the files the change being made wrote away again, when nothing names them after all.
    void removeMade() const;

    // The catalogue's bytes copied to the backup folder before its first change.
    Result<> backUpCatalogue(const QByteArray &bytes) const;
    // The folder that one backup of picdata.txt is kept in.
    QString catalogueBackupFolder() const;
    // Moves the files of pics/ and sounds/ named by `old` that `changed` no longer names into
    // the backup folders.
    void backUpUnused(const Catalog::Item &old, const Catalog &changed);
    bool moveToBackup(const QString &folder, const QString &name);

    // Why the files a change set aside cannot come back (one of that name is there again, or
    // its copy is gone), or nothing.
    QString refusedPutBack(const UndoRecord::Step &step) const;
    // What a change made goes aside in its turn, and what it set aside comes back.
    void putBack(const UndoRecord::Step &step);

private:
    QString m_folder;
    int m_side;
    UndoRecord &m_record;
};
