#include "core/ProgramFolder.h"

#include <QCoreApplication>

namespace {
QString &testPath()
{
    static QString path;
    return path;
}
} // namespace

QString ProgramFolder::path()
{
    if (!testPath().isEmpty())
        return testPath();
    // Resolved from the running executable itself, so links and other working directories
    // still find the content beside the real file.
    return QCoreApplication::applicationDirPath();
}

void ProgramFolder::setPathForTesting(const QString &path)
{
    testPath() = path;
}
