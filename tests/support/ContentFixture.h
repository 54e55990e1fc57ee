#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

// Builds a program folder for a test inside a temporary directory.
namespace ContentFixture {

// Writes bytes to root/relativePath, making the folders on the way.
inline bool writeFile(const QString &root, const QString &relativePath, const QByteArray &bytes)
{
    const QString path = root + QLatin1Char('/') + relativePath;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline bool makeFolder(const QString &root, const QString &relativePath)
{
    return QDir().mkpath(root + QLatin1Char('/') + relativePath);
}

} // namespace ContentFixture
