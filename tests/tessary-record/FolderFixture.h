#pragma once

#include "media/WavWriter.h"
#include "support/SmallFolder.h"

#include <QDirIterator>
#include <QString>
#include <QStringList>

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
