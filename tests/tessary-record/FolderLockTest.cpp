// The folder lock: one holder at a time, the holder named, and a lock left by a tool that was
// killed taken over.

#include "tools/tessary-record/FolderLock.h"

#include <QTemporaryDir>
#include <QtTest>

#include <optional>

#include <sys/wait.h>
#include <unistd.h>

class FolderLockTest : public QObject
{
    Q_OBJECT

private slots:
    void oneHolderAtATime()
    {
        QTemporaryDir dir;
        std::optional<FolderLock> first(dir.path());
        QVERIFY(first->tryLock());
        QVERIFY(first->tryLock()); // held already
        FolderLock second(dir.path());
        QVERIFY(!second.tryLock());
        QCOMPARE(second.holder(), qint64(QCoreApplication::applicationPid()));
        first.reset(); // the first window closes
        QVERIFY(second.tryLock());
    }

    // A tool killed while it held the folder leaves its lock file: it is stale, and taken over.
    void aKilledHoldersLockIsTakenOver()
    {
        QTemporaryDir dir;
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            FolderLock held(dir.path());
            ::_exit(held.tryLock() ? 0 : 1); // no destructor: the file stays as after a SIGKILL
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QVERIFY(QFile::exists(dir.filePath(QLatin1String(FolderLock::fileName))));
        FolderLock next(dir.path());
        QVERIFY(next.tryLock());
    }
};

QTEST_GUILESS_MAIN(FolderLockTest)
#include "FolderLockTest.moc"
