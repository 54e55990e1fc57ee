#pragma once

#include "media/WavWriter.h"
#include "support/SmallFolder.h"

#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>

#include <unistd.h>

// The recording tests' program folder: the tests' small folder (support/SmallFolder.h), every
// sound a short plain tone.
namespace FolderFixture {

inline QByteArray catalogue(int itemsPerCategory = 3)
{
    return SmallFolder().itemsInEach(itemsPerCategory).catalogue();
}

inline QByteArray shippedSound()
{
    return WavWriter::bytes(WavWriter::tone(22050, 300, {660}));
}

inline bool make(const QString &root, const QByteArray &picdata = catalogue())
{
    return SmallFolder::write(root, picdata, shippedSound());
}

inline QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Gives the folder and all in it to the user nobody, whose part a test running as root takes
// to meet a folder as its owner would (root writes anywhere); false when one cannot be given.
inline bool giveToNobody(const QString &root)
{
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList paths{root};
    while (it.hasNext())
        paths << it.next();
    return std::all_of(paths.cbegin(), paths.cend(), [](const QString &path) {
        return ::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0;
    });
}

// Every file under the folder, hidden ones too, relative to it.
inline QStringList filesUnder(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next().mid(root.size() + 1);
    files.sort();
    return files;
}

} // namespace FolderFixture
