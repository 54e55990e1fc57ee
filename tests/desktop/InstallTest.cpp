// `cmake --install` into a fresh prefix: the program folder under lib/tessary, the commands in
// bin, the launcher, its AppStream data and the icons, all accepted by the desktop's validators,
// and both programs finding their content through the links from any working directory.

#include "InstalledProgram.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

const QString appId = QStringLiteral("org.tessary.Tessary");

QStringList filesUnder(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next().mid(root.size() + 1);
    files.sort();
    return files;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class InstallTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    QString m_prefix;

    QString installed(const QString &relative) const { return m_prefix + QLatin1Char('/') + relative; }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        m_prefix = m_root.path() + QStringLiteral("/prefix");
        const InstalledProgram::Result install = InstalledProgram::run(
            QStringLiteral(CMAKE_COMMAND), {"--install", TESSARY_BINARY_DIR, "--prefix", m_prefix});
        QVERIFY2(install.exitCode == 0, qPrintable(install.output));
    }

    void layout_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("linkTarget"); // empty: a plain file
        QTest::addColumn<int>("iconSize");       // 0: not an icon

        QTest::addRow("program") << "lib/tessary/tessary"
                                 << "" << 0;
        QTest::addRow("checker") << "lib/tessary/tessary-check"
                                 << "" << 0;
        QTest::addRow("recorder") << "lib/tessary/tessary-record"
                                  << "" << 0;
        QTest::addRow("catalogue") << "lib/tessary/picdata.txt"
                                   << "" << 0;
        QTest::addRow("tessary command") << "bin/tessary"
                                         << "../lib/tessary/tessary" << 0;
        QTest::addRow("tessary-check command") << "bin/tessary-check"
                                               << "../lib/tessary/tessary-check" << 0;
        QTest::addRow("tessary-record command") << "bin/tessary-record"
                                                << "../lib/tessary/tessary-record" << 0;
        QTest::addRow("launcher") << "share/applications/" + appId + ".desktop"
                                  << "" << 0;
        QTest::addRow("the words tool's launcher") << "share/applications/org.tessary.TessaryWords.desktop"
                                                   << "" << 0;
        QTest::addRow("AppStream data") << "share/metainfo/" + appId + ".metainfo.xml"
                                        << "" << 0;
        for (const char *doc : {"copyright", "CREDITS.md", "changelog.gz"})
            QTest::addRow("%s", doc) << "share/doc/tessary/" + QLatin1String(doc) << "" << 0;
        for (int size : {32, 48, 64, 128, 256})
            QTest::addRow("icon %d", size)
                << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(appId) << "" << size;
    }

    void layout()
    {
        QFETCH(QString, path);
        QFETCH(QString, linkTarget);
        QFETCH(int, iconSize);

        const QFileInfo info(installed(path));
        QVERIFY2(info.exists(), qPrintable(path));
        if (!linkTarget.isEmpty()) {
            // Relative, so the tree works wherever it is unpacked.
            QVERIFY(info.isSymLink());
            char target[4096] = {};
            const ssize_t n = ::readlink(QFile::encodeName(info.filePath()).constData(), target, sizeof target - 1);
            QCOMPARE(QString::fromLocal8Bit(target, int(n)), linkTarget);
            QVERIFY(QFileInfo(info.canonicalFilePath()).isExecutable());
        }
        if (iconSize > 0)
            QCOMPARE(QImage(info.filePath()).size(), QSize(iconSize, iconSize));
    }

    // The whole content, byte for byte.
    void contentInstalledWhole()
    {
        const QString source = qEnvironmentVariable("TESSARY_SOURCE_DIR") + QStringLiteral("/content");
        const QString target = installed(QStringLiteral("lib/tessary"));
        QStringList expected = filesUnder(source);
        expected.removeAll(QStringLiteral("CMakeLists.txt"));
        QStringList got = filesUnder(target);
        got.removeAll(QStringLiteral("tessary"));
        got.removeAll(QStringLiteral("tessary-check"));
        got.removeAll(QStringLiteral("tessary-record"));
        QCOMPARE(got, expected);
        for (const QString &file : expected)
            QVERIFY2(contents(source + '/' + file) == contents(target + '/' + file), qPrintable(file));
    }

    void validatorsAccept_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("file");

        QTest::addRow("launcher") << "desktop-file-validate" << QStringList{}
                                  << "share/applications/" + appId + ".desktop";
        QTest::addRow("the words tool's launcher")
            << "desktop-file-validate" << QStringList{} << "share/applications/org.tessary.TessaryWords.desktop";
        QTest::addRow("AppStream data") << "appstreamcli" << QStringList{"validate", "--no-net"}
                                        << "share/metainfo/" + appId + ".metainfo.xml";
        // With its network checks: every address it names must resolve (so it names none).
        QTest::addRow("AppStream data, network checks")
            << "appstreamcli" << QStringList{"validate"} << "share/metainfo/" + appId + ".metainfo.xml";
    }

    void validatorsAccept()
    {
        QFETCH(QString, tool);
        QFETCH(QStringList, args);
        QFETCH(QString, file);

        if (tool == QLatin1String("appstreamcli"))
            REQUIRE_TOOL("appstreamcli");
        else
            REQUIRE_TOOL("desktop-file-validate");
        const InstalledProgram::Result result = InstalledProgram::run(tool, args << installed(file));
        QVERIFY2(result.exitCode == 0, qPrintable(result.output));
        // Not even a hint or a warning.
        QVERIFY2(!result.output.contains(QLatin1String("warning")) && !result.output.contains(QLatin1String("hint"))
                     && !result.output.contains(QLatin1String("W: ")) && !result.output.contains(QLatin1String("I: ")),
                 qPrintable(result.output));
    }

    // The launcher, the AppStream data and the installed files name one another.
    void launcherNamesInstalledFiles()
    {
        QSettings desktop(installed("share/applications/" + appId + ".desktop"), QSettings::IniFormat);
        desktop.beginGroup(QStringLiteral("Desktop Entry"));
        QVERIFY(QFileInfo::exists(installed(QStringLiteral("bin/") + desktop.value("Exec").toString())));
        QCOMPARE(desktop.value("Icon").toString(), appId);
        // Its second entry starts the program with one-switch scanning, for that start only.
        // (QSettings takes the list's closing ";" for the start of a comment.)
        QCOMPARE(desktop.value("Actions").toString(), QStringLiteral("switch-access"));
        desktop.endGroup();
        desktop.beginGroup(QStringLiteral("Desktop Action switch-access"));
        QCOMPARE(desktop.value("Name").toString(), QStringLiteral("Tessary (switch access)"));
        const QStringList action = desktop.value("Exec").toString().split(QLatin1Char(' '));
        QCOMPARE(action.mid(1), QStringList{QStringLiteral("--scan")});
        QVERIFY(QFileInfo::exists(installed(QStringLiteral("bin/") + action.first())));
        desktop.endGroup();
        // The grown-ups' tool has an entry of its own, which starts it without a folder.
        QSettings words(installed(QStringLiteral("share/applications/org.tessary.TessaryWords.desktop")),
                        QSettings::IniFormat);
        words.beginGroup(QStringLiteral("Desktop Entry"));
        QCOMPARE(words.value("Name").toString(), QStringLiteral("Tessary words"));
        QCOMPARE(words.value("Exec").toString(), QStringLiteral("tessary-record"));
        QVERIFY(QFileInfo::exists(installed(QStringLiteral("bin/tessary-record"))));
        QCOMPARE(words.value("Icon").toString(), appId);
        words.endGroup();
        const QByteArray metainfo = contents(installed("share/metainfo/" + appId + ".metainfo.xml"));
        QVERIFY(metainfo.contains("<id>" + appId.toUtf8() + "</id>"));
        QVERIFY(metainfo.contains("<launchable type=\"desktop-id\">" + appId.toUtf8() + ".desktop</launchable>"));
        QVERIFY(metainfo.contains("Apache License 2.0"));
        QVERIFY(metainfo.contains("<project_license>Apache-2.0</project_license>"));
    }

    // Run through its link from another folder, the checker checks the folder of its real file.
    void checkerFindsItsFolderThroughTheLink()
    {
        const InstalledProgram::Result result = InstalledProgram::run(installed(QStringLiteral("bin/tessary-check")),
                                                                      {});
        QVERIFY2(result.exitCode == 0, qPrintable(result.output));
        QVERIFY2(result.output.contains("Checking " + QFileInfo(installed("lib/tessary")).canonicalFilePath()),
                 qPrintable(result.output));
        QVERIFY2(result.output.contains("0 problems"), qPrintable(result.output));
    }

    // The recorder runs through its link and says what it does.
    void recorderRunsThroughTheLink()
    {
        const InstalledProgram::Result result = InstalledProgram::run(installed(QStringLiteral("bin/tessary-record")),
                                                                      {"--help"});
        QVERIFY2(result.exitCode == 0, qPrintable(result.output));
        QVERIFY2(result.output.contains(QLatin1String("record your own voice")), qPrintable(result.output));
    }

    // The program started through its link reads its catalogue and reaches the menu; the same
    // program alone in a folder stops with "File not found", which shows the check can fail.
    void programFindsItsContentThroughTheLink()
    {
        const InstalledProgram::Run run = InstalledProgram::toMenuAndOut(installed(QStringLiteral("bin/tessary")));
        QVERIFY2(run.errors.isEmpty(), qPrintable(run.standardError));
        QVERIFY2(run.stillRunning, qPrintable(run.standardError));

        const QString alone = m_root.path() + QStringLiteral("/alone");
        QVERIFY(QDir().mkpath(alone));
        QVERIFY(QFile::copy(installed(QStringLiteral("lib/tessary/tessary")), alone + QStringLiteral("/tessary")));
        const InstalledProgram::Run bare = InstalledProgram::toMenuAndOut(alone + QStringLiteral("/tessary"));
        QCOMPARE(bare.errors.size(), 1);
        QVERIFY2(
            bare.errors.first().startsWith(QLatin1String("Tessary: File not found; File: ") + alone + "/picdata.txt"),
            qPrintable(bare.standardError));
    }
};

QTEST_MAIN(InstallTest)
#include "InstallTest.moc"
