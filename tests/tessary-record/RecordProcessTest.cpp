// tessary-record started as a program: its help, and the folders it refuses before any window,
// told on the terminal as in the box (which stays up until answered, so the test ends it).

#include "FolderFixture.h"
#include "core/ShellWords.h"
#include "tools/tessary-record/ParentCopy.h"
#include "tools/tessary-record/RecordingFolder.h"

#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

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
    // The tool says it in one piece, ending with a line break, and then waits in its box (which
    // the platform may comment on: that is not part of it).
    QString said;
    const bool told = QTest::qWaitFor(
        [&] {
            said += QString::fromLocal8Bit(process.readAllStandardError());
            return said.endsWith(QLatin1Char('\n')) || process.state() == QProcess::NotRunning;
        },
        30000);
    process.kill();
    process.waitForFinished(5000);
    return told ? said : said + QStringLiteral("(nothing more within 30 s)");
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
        QVERIFY2(out.contains(QLatin1String("[FOLDER]"))
                     && out.contains(QLatin1String("sounds/.tessary-record-backup/")),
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

    // A program folder whose sounds/ the parent cannot write: the refusal names sounds/, and
    // the commands it gives, run as given, leave a folder whose sounds/ the parent can write.
    // Their own folder is made writable; root's (the installed one) is copied, and the copy,
    // as read-only as its original, made writable. As root the test takes the user nobody's
    // part, and only then can it make a folder that belongs to another.
    void readOnlySoundsAdviceWorks_data()
    {
        QTest::addColumn<bool>("rootsFolder");
        QTest::addColumn<bool>("folderReadOnly"); // the program folder too, not only sounds/
        QTest::addColumn<QString>("advice");
        QTest::addRow("your own, sounds/ read-only") << false << false << "chmod -R u+w ";
        QTest::addRow("your own, all of it read-only") << false << true << "chmod -R u+w ";
        QTest::addRow("root's, sounds/ read-only") << true << false << "cp -r ";
    }

    void readOnlySoundsAdviceWorks()
    {
        QFETCH(bool, rootsFolder);
        QFETCH(bool, folderReadOnly);
        QFETCH(QString, advice);
        const bool root = ::geteuid() == 0;
        if (rootsFolder && !root)
            QSKIP("only root can make a folder that belongs to another user");
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (root)
            QVERIFY2(!setpriv.isEmpty(), "setpriv (util-linux) is needed to run the tool as another user");
        // The user's part: as root, nobody's.
        const QStringList asUser = root ? QStringList{setpriv, "--reuid=65534", "--regid=65534", "--clear-groups", "--"}
                                        : QStringList{};
        const auto ownedByUser = [root](const QString &path) {
            return !root || ::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0;
        };

        const QString place = m_dir.filePath(
            QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-').remove('/').remove(','));
        const QString folder = place + QStringLiteral("/tessary");
        const QString home = place + QStringLiteral("/home");
        QVERIFY(FolderFixture::make(folder));
        QVERIFY(QDir().mkpath(home) && ownedByUser(home));
        QVERIFY(::chmod(QFile::encodeName(m_dir.path()).constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(place).constData(), 0755) == 0);
        if (!rootsFolder) {
            QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            QVERIFY(ownedByUser(folder));
            while (it.hasNext())
                QVERIFY(ownedByUser(it.next()));
        }
        QVERIFY(::chmod(QFile::encodeName(folder + QStringLiteral("/sounds")).constData(), 0555) == 0);
        if (folderReadOnly)
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0555) == 0);

        const QString said = refusal(asUser + QStringList{tool(QStringLiteral("tessary-record")), folder});
        QVERIFY2(
            said.contains(QStringLiteral("tessary-record: The folder %1/sounds cannot be written (Permission denied)")
                              .arg(folder)),
            qPrintable(said));
        // Nothing was written.
        QCOMPARE(QDir(folder + QStringLiteral("/sounds"))
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                     .size(),
                 17);

        // The commands: the lines after the first blank one, up to the one that starts the tool
        // again (a notice of Qt's offscreen platform, when the message box shows, may follow).
        QStringList lines = said.section(QStringLiteral("\n\n"), 1, 1).trimmed().split(QLatin1Char('\n'));
        QVERIFY2(!lines.isEmpty() && lines.first().startsWith(advice), qPrintable(said));
        const auto again = std::find_if(lines.rbegin(), lines.rend(), [](const QString &line) {
            return line.startsWith(QLatin1String("tessary-record "));
        });
        QVERIFY2(again != lines.rend(), qPrintable(said));
        lines.erase(again.base(), lines.end());
        const QString target = lines.last().mid(QStringLiteral("tessary-record ").size());
        const QString script = lines.mid(0, lines.size() - 1).join(QLatin1Char('\n'))
            + QStringLiteral("\ntouch %1/sounds/.tessary-test-probe").arg(target);
        QProcess shell;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        shell.setProcessEnvironment(env);
        shell.setWorkingDirectory(home);
        const QStringList command = asUser
            + QStringList{QStringLiteral("sh"), QStringLiteral("-e"), QStringLiteral("-c"), script};
        shell.start(command.first(), command.mid(1));
        QVERIFY(shell.waitForFinished(30000));
        QVERIFY2(shell.exitStatus() == QProcess::NormalExit && shell.exitCode() == 0,
                 qPrintable(script + QStringLiteral("\n: ") + QString::fromLocal8Bit(shell.readAllStandardError())));
        ::chmod(QFile::encodeName(folder).constData(), 0755);
    }

    // Started again without a folder, on the installed one it may not change, the tool opens the
    // parent's copy made before (found by its launcher) and offers no second copy.
    void theSecondStartOpensTheCopy()
    {
        if (::geteuid() != 0)
            QSKIP("only root can make a folder that belongs to another user, as the installed one does");
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        QVERIFY2(!setpriv.isEmpty(), "setpriv (util-linux) is needed to run the tool as another user");
        const QString place = m_dir.filePath(QStringLiteral("second-start"));
        const QString installed = place + QStringLiteral("/lib/tessary");
        const QString home = place + QStringLiteral("/home");
        const QString copy = home + QStringLiteral("/Tessary");
        QVERIFY(FolderFixture::make(installed));
        QVERIFY(QFile::copy(tool(QStringLiteral("tessary-record")), installed + QStringLiteral("/tessary-record")));
        QVERIFY(FolderFixture::make(copy));
        QVERIFY(ContentFixture::writeFile(copy, QStringLiteral("tessary"), "#!/bin/sh\n"));
        const QString applications = home + QStringLiteral("/.local/share/applications");
        QVERIFY(ContentFixture::writeFile(applications,
                                          QFileInfo(ParentCopy::launcherFile(applications, copy)).fileName(),
                                          ParentCopy::launcher(copy)));
        for (const QString &folder : {m_dir.path(), place, place + QStringLiteral("/lib"), installed})
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        QVERIFY(FolderFixture::giveToNobody(home));

        const QString said = refusal({setpriv, "--reuid=65534", "--regid=65534", "--clear-groups", "--", "env",
                                      "HOME=" + home, "XDG_DATA_HOME=" + home + "/.local/share",
                                      installed + QStringLiteral("/tessary-record")});
        QVERIFY2(said.startsWith(QStringLiteral("tessary-record: opening your copy of Tessary, %1\n").arg(copy)),
                 qPrintable(said));
        QCOMPARE(FolderFixture::filesUnder(home).filter(QStringLiteral("Tessary-2")), QStringList{});
    }
};

QTEST_GUILESS_MAIN(RecordProcessTest)
#include "RecordProcessTest.moc"
