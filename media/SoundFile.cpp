#include "media/SoundFile.h"

#include <QFile>

#include <sys/stat.h>

SoundFile::Read SoundFile::read(const QString &path)
{
    Read result;
    // Linux paths are bytes; a NUL would cut the name short and open another file.
    const QByteArray name = QFile::encodeName(path);
    struct stat status;
    if (name.isEmpty() || name.contains('\0') || ::stat(name.constData(), &status) != 0) {
        result.problem = QStringLiteral("it is not there");
        return result;
    }
    if (S_ISDIR(status.st_mode))
        result.problem = QStringLiteral("it is a folder");
    else if (S_ISFIFO(status.st_mode))
        result.problem = QStringLiteral("it is a named pipe");
    else if (S_ISSOCK(status.st_mode))
        result.problem = QStringLiteral("it is a socket");
    else if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        result.problem = QStringLiteral("it is a device");
    else if (!S_ISREG(status.st_mode))
        result.problem = QStringLiteral("it is not a regular file");
    else if (status.st_size > maxBytes)
        result.problem = QStringLiteral("it is larger than the %1 MiB the program reads").arg(maxBytes >> 20);
    if (!result.ok())
        return result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.problem = file.errorString();
        return result;
    }
    // Read in pieces up to the limit, as it may have grown since it was looked at: a read of
    // the limit at once would set aside 256 MiB for every sound.
    result.bytes.reserve(qsizetype(status.st_size));
    char piece[1 << 16];
    for (;;) {
        const qint64 got = file.read(piece, sizeof piece);
        if (got < 0) {
            result.bytes.clear();
            result.problem = file.errorString();
            break;
        }
        if (got == 0)
            break;
        if (result.bytes.size() + got > maxBytes) {
            result.bytes.clear();
            result.problem = QStringLiteral("it is larger than the %1 MiB the program reads").arg(maxBytes >> 20);
            break;
        }
        result.bytes.append(piece, qsizetype(got));
    }
    return result;
}
