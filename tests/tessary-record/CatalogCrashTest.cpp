// A catalogue write killed at any moment leaves the old catalogue or the new one, whole: a
// child writes it over and over and is killed with SIGKILL at random moments.

#include "catalog/CatalogFile.h"
#include "catalog/CatalogReader.h"
#include "support/ContentFixture.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

class CatalogCrashTest : public QObject
{
    Q_OBJECT

private slots:
    void killedWritesLeaveAWholeCatalogue()
    {
        QTemporaryDir dir;
        // Large, so that a write takes long enough to be caught in the middle.
        QByteArray picdata;
        for (int k = 1; k <= 5; ++k) {
            picdata += "50\r\n";
            for (int i = 1; i <= 50; ++i)
                picdata += QStringLiteral(
                               "\"picture %1 %2 of a rather long name.png\",\"word %1 %2\",\"sound %1 %2.wav\"\r\n")
                               .arg(k)
                               .arg(i)
                               .toUtf8();
        }
        QVERIFY(ContentFixture::writeFile(dir.path(), QStringLiteral("picdata.txt"), picdata));
        QRandomGenerator random(22);
        int orders[2] = {0, 0};
        for (int round = 0; round < 40; ++round) {
            QProcess child;
            child.start(QStringLiteral(TESSARY_CATALOG_WRITE_CHILD), {dir.path()});
            QVERIFY(child.waitForReadyRead(10000));
            QTest::qWait(int(random.bounded(1, 40)));
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished(10000));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);

            const Catalog read = CatalogFile::read(dir.path()).catalog; // throws on a broken file
            for (int k = 1; k <= 5; ++k)
                QCOMPARE(read.count(k), 50);
            const QString first = read.item(1, 1).word;
            QVERIFY2(first == QLatin1String("word 1 1") || first == QLatin1String("word 1 2"), qPrintable(first));
            QCOMPARE(read.item(1, 2).word,
                     first == QLatin1String("word 1 1") ? QStringLiteral("word 1 2") : QStringLiteral("word 1 1"));
            QCOMPARE(read.item(5, 50).sound, QStringLiteral("sound 5 50.wav"));
            ++orders[first == QLatin1String("word 1 2")];
        }
        // Killed at different moments, it left both orders behind.
        QVERIFY2(orders[0] > 0 && orders[1] > 0, qPrintable(QStringLiteral("%1 and %2").arg(orders[0]).arg(orders[1])));
    }
};

QTEST_GUILESS_MAIN(CatalogCrashTest)
#include "CatalogCrashTest.moc"
