#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// One tessary-record window at a time changes a folder's words: the window that has the folder
// holds its lock (a file in the folder) until it closes. A lock left by a tool that was killed
// is stale and taken over; one held by a running tool is not.
class FolderLock
{
public:
    static constexpr char fileName[] = ".tessary-record.lock";

    explicit FolderLock(const QString &folder);

    // True when this window now holds the folder (or held it already).
    bool tryLock();
    bool isLocked() const { return m_lock->isLocked(); }
    // The process that holds it, for the message; 0 when unknown.
    qint64 holder() const;

private:
    std::unique_ptr<QLockFile> m_lock;
};
