#pragma once

#include "FolderFiles.h"
#include "Result.h"
#include "UndoRecord.h"
#include "catalog/Catalog.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

// The changes a parent makes to a program folder's words: add, change, remove and move, each
// written at once. Never loses what was there:
//  - picdata.txt is read again before every change; when another program changed it meanwhile,
//    nothing is written and the new contents are taken instead, so the parent looks again;
//  - before its first change, the catalogue is copied once to .tessary-record-backup/picdata.txt;
//  - every file is written to a temporary file in its folder and renamed over its name, so a
//    reader finds the old file or the new one, whole;
//  - files a removed or changed item no longer needs are moved into the backup folder of pics/
//    or sounds/, never deleted; files another item still names stay;
//  - a hand-made catalogue is changed only where its items changed (CatalogWriter).
// A new item's files, and the files set aside, are FolderFiles' to write and move; what the
// last change did is kept in an UndoRecord.
class CatalogEditor
{
public:
    // Where an item stands after an edit.
    struct Place
    {
        int category = 0, number = 0;
    };

    CatalogEditor(QString programFolder, int pictureSide);
    // Its files hold on to its undo record.
    CatalogEditor(const CatalogEditor &) = delete;
    CatalogEditor &operator=(const CatalogEditor &) = delete;

    // Reads picdata.txt: done, or not with what keeps it from being edited (it cannot be read).
    Result<> load();

    const QString &folder() const { return m_folder; }
    const Catalog &catalog() const { return m_catalog; }
    // The catalogue as it was before the tool first changed it (its one backup), when there is one.
    std::optional<Catalog> original() const;
    int pictureSide() const { return m_side; }

    // Each edit, when done, says what it did and where its item now stands; when picdata.txt
    // was changed meanwhile, it is not done and reloaded() says the catalogue was read again.

    // A word for a new item of the category. `square` is the part of the picture to keep;
    // `voice` the WAV to keep as its sound, or empty to keep it silent (the program's chime).
    Result<Place> add(int category, const QImage &picture, const QRect &square, const QString &word,
                      const QByteArray &voice = {});
    Result<Place> changeWord(int category, int number, const QString &word);
    Result<Place> changePicture(int category, int number, const QImage &picture, const QRect &square);
    Result<Place> remove(int category, int number);
    // Up or down by one within the category (by -1 or +1).
    Result<Place> moveBy(int category, int number, int step);
    // To the end of another category.
    Result<Place> moveTo(int category, int number, int toCategory);

    // The last change done, undone: picdata.txt as it was before it, the files it set aside
    // back in their places, and the files it made set aside in their turn (never deleted).
    // Refused when picdata.txt was changed elsewhere since, or a file is in the way.
    Result<> undo();
    // What undo() would undo: the last change's message, or nothing.
    QString undoable() const { return m_undo.last() ? m_undo.last()->what : QString(); }

    // Why the word cannot be the word of an item of the category (the item `except` aside), or
    // nothing.
    QString refusedWord(int category, const QString &word, int except = 0) const;
    // Why the category can take no further item, or nothing.
    QString refusedAdd(int category) const;

private:
    // The edit done, its message kept as what undo() would undo.
    Result<Place> noted(Place place, const QString &message);
    // Done when the catalogue on disk is still the one read; otherwise it is read again and
    // the result says so.
    Result<> unchangedOnDisk();
    // Writes the changed catalogue after the one-time backup.
    Result<> writeCatalogue(const Catalog &changed);

    QString m_folder;
    int m_side;
    UndoRecord m_undo;
    FolderFiles m_files;
    Catalog m_catalog;
    QByteArray m_bytes; // picdata.txt as last read or written
};
