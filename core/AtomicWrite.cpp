#include "core/AtomicWrite.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

AtomicWrite AtomicWrite::write(const QString &path, const QByteArray &bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return {Failure::Folder, QStringLiteral("the folder %1 cannot be made").arg(folder)};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return {Failure::File, file.errorString()};
    return {};
}
