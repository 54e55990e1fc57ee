#include "FolderLock.h"

FolderLock::FolderLock(const QString &folder)
    : m_lock(std::make_unique<QLockFile>(folder + QLatin1Char('/') + QLatin1String(fileName)))
{
    // A parent may record for hours: only a holder that is no longer running makes it stale.
    m_lock->setStaleLockTime(0);
}

bool FolderLock::tryLock()
{
    return m_lock->isLocked() || m_lock->tryLock(0);
}

qint64 FolderLock::holder() const
{
    qint64 pid = 0;
    QString host, application;
    return m_lock->getLockInfo(&pid, &host, &application) ? pid : 0;
}
