// tessary-record started as a program: its help, and the folders it refuses before any window,
// told on the terminal as in the box (which stays up until answered, so the test ends it).

#include "FolderFixture.h"
#include "tools/tessary-check/ShellWords.h"
#include "tools/tessary-record/RecordingFolder.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QString tool(const QString &name)
{
    return qEnvironmentVariable("TESSARY_PROGRAM_DIR") + QLatin1Char('/') + name;
}

// Runs the tool until it has said something on its standard error (or ended); what it said.
QString refusal(const QStringList &command)
{
    QProcess process;
    process.start(command.first(), command.mid(1));
    if (!process.waitForStarted(10000))
        return QStringLiteral("did not start");
    QString said;
    QTest::qWaitFor([&] {
        said += QString::fromLocal8Bit(process.readAllStandardError());
        return said.contains(QLatin1Char('\n')) && said.endsWith(QLatin1Char('\n')) && said.count(QLatin1Char('\n')) > 4;
    }, 30000);
    process.kill();
    process.waitForFinished(5000);
    return said + QString::fromLocal8Bit(process.readAllStandardError());
}

} // namespace

class RecordProcessTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void help()
    {
        QProcess process;
        process.start(tool(QStringLiteral("tessary-record")), {QStringLiteral("--help")});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
        QVERIFY2(out.contains(QLatin1String("[FOLDER]")) && out.contains(QLatin1String("sounds/.tessary-record-backup/")),
                 qPrintable(out));
    }

    // The same words as tessary-check's report line for it.
    void unreadableCatalogue()
    {
        const QString folder = m_dir.filePath(QStringLiteral("broken"));
        QVERIFY(FolderFixture::make(folder, "2\r\n\"a.png\",\"a\",\"a.wav\"\r\nthree\r\n"));
        QProcess check;
        check.start(tool(QStringLiteral("tessary-check")), {folder});
        QVERIFY(check.waitForFinished(30000));
        const QStringList report = QString::fromLocal8Bit(check.readAllStandardOutput()).split(QLatin1Char('\n'));
        QCOMPARE(check.exitCode(), 1);
        QVERIFY(report.size() > 1 && report[1].startsWith(QLatin1String("Problem: picdata.txt line 3:")));

        const QString said = refusal({tool(QStringLiteral("tessary-record")), folder});
        QVERIFY2(said.contains(QStringLiteral("tessary-record: The catalogue of %1 cannot be read").arg(folder)),
                 qPrintable(said));
        QVERIFY2(said.contains(QLatin1Char('\n') + report[1] + QLatin1Char('\n')), qPrintable(said));
    }

    // A folder the parent cannot change, as the installed one: owned by root and not writable
    // for others. As root the test runs the tool as nobody; otherwise it takes away its own
    // write permission.
    void readOnlyFolder()
    {
        const QString folder = m_dir.filePath(QStringLiteral("installed"));
        QVERIFY(FolderFixture::make(folder));
        QStringList command{tool(QStringLiteral("tessary-record")), folder};
        if (::geteuid() == 0) {
            const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
            QVERIFY2(!setpriv.isEmpty(), "setpriv (util-linux) is needed to run the tool as another user");
            QVERIFY(QFile::setPermissions(m_dir.path(), QFile::permissions(m_dir.path()) | QFile::ReadOther | QFile::ExeOther));
            command = QStringList{setpriv, "--reuid=65534", "--regid=65534", "--clear-groups", "--"} + command;
        } else {
            QVERIFY(::chmod(QFile::encodeName(folder + QStringLiteral("/sounds")).constData(), 0555) == 0);
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0555) == 0);
        }
        const QString said = refusal(command);
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(folder + QStringLiteral("/sounds")).constData(), 0755) == 0);
        QVERIFY2(said.contains(QStringLiteral("tessary-record: The folder %1 cannot be changed").arg(folder)),
                 qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("\ncp -r %1 ~/tessary-my-voice\ntessary-record ~/tessary-my-voice\n")
                                   .arg(ShellWords::quoted(folder))),
                 qPrintable(said));
        // Nothing was written.
        QCOMPARE(QDir(folder + QStringLiteral("/sounds")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 17);
    }
};

QTEST_GUILESS_MAIN(RecordProcessTest)
#include "RecordProcessTest.moc"
