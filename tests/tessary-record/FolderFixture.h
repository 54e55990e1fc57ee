#pragma once

#include "media/WavWriter.h"
#include "support/ContentFixture.h"

#include <QDirIterator>
#include <QImage>
#include <QString>
#include <QStringList>

// A small program folder for the recording tests: five categories of three items each,
// p<k><i>.png, "w<k><i>", s<k><i>.wav, every sound a short plain tone.
namespace FolderFixture {

inline QByteArray catalogue(int itemsPerCategory = 3)
{
    QByteArray out;
    for (int k = 1; k <= 5; ++k) {
        out += QByteArray::number(itemsPerCategory) + "\r\n";
        for (int i = 1; i <= itemsPerCategory; ++i) {
            const QByteArray n = QByteArray::number(k) + QByteArray::number(i);
            out += "\"p" + n + ".png\",\"w" + n + "\",\"s" + n + ".wav\"\r\n";
        }
    }
    return out;
}

inline QByteArray shippedSound()
{
    return WavWriter::bytes(WavWriter::tone(22050, 300, {660}));
}

inline bool make(const QString &root, const QByteArray &picdata = catalogue())
{
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    bool ok = ContentFixture::writeFile(root, QStringLiteral("picdata.txt"), picdata)
              && ContentFixture::makeFolder(root, QStringLiteral("pics"));
    for (int k = 1; k <= 5; ++k) {
        for (int i = 1; i <= 3; ++i) {
            const QString n = QStringLiteral("%1%2").arg(k).arg(i);
            ok = ok && picture.save(root + QStringLiteral("/pics/p") + n + QStringLiteral(".png"))
                 && ContentFixture::writeFile(root, QStringLiteral("sounds/s") + n + QStringLiteral(".wav"), shippedSound());
        }
    }
    for (const char *cue : {"ding.wav", "boing.wav"})
        ok = ok && ContentFixture::writeFile(root, QStringLiteral("sounds/") + QLatin1String(cue), shippedSound());
    return ok;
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
