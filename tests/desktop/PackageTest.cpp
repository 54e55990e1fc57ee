// The Debian package made by CPack: it depends on exactly the runtime packages the programs
// need, holds the installed tree, and unpacked into a fresh folder tree it runs.

#include "InstalledProgram.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

class PackageTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    QString m_package;
    QString m_unpacked;

    QString field(const QString &name)
    {
        return InstalledProgram::run(QStringLiteral("dpkg-deb"), {"--field", m_package, name}).output.trimmed();
    }

private slots:
    void initTestCase()
    {
        REQUIRE_TOOL("dpkg-deb");
        REQUIRE_TOOL("dpkg-shlibdeps");
        QVERIFY(m_root.isValid());
        const QString out = m_root.path() + QStringLiteral("/out");
        const InstalledProgram::Result cpack = InstalledProgram::run(
            QStringLiteral(CPACK_COMMAND),
            {"-G", "DEB", "--config", QStringLiteral(TESSARY_BINARY_DIR "/CPackConfig.cmake"), "-B", out}, 300000);
        QVERIFY2(cpack.exitCode == 0, qPrintable(cpack.output));
        const QStringList debs = QDir(out).entryList({QStringLiteral("*.deb")}, QDir::Files);
        QVERIFY2(debs.size() == 1, qPrintable(cpack.output));
        m_package = out + QLatin1Char('/') + debs.first();

        m_unpacked = m_root.path() + QStringLiteral("/root");
        const InstalledProgram::Result unpack = InstalledProgram::run(QStringLiteral("dpkg-deb"), {"-x", m_package, m_unpacked});
        QVERIFY2(unpack.exitCode == 0, qPrintable(unpack.output));
    }

    // Qt 6 widgets, SDL2, fontconfig and the fonts, with what the compiler's runtime needs, and nothing more:
    // no development package, no library the programs do not link.
    void dependsOnRuntimePackagesOnly()
    {
        const QString depends = field(QStringLiteral("Depends"));
        QSet<QString> names;
        for (const QString &dependency : depends.split(QLatin1Char(','), Qt::SkipEmptyParts))
            names << dependency.trimmed().section(QLatin1Char(' '), 0, 0);

        const QSet<QString> needed{"libqt6widgets6", "libqt6gui6", "libqt6core6", "libsdl2-2.0-0", "libfontconfig1",
                                   "fonts-liberation"};
        const QSet<QString> runtime{"libc6", "libgcc-s1", "libstdc++6"};
        QVERIFY2(names.contains(needed), qPrintable(depends));
        QVERIFY2((needed + runtime).contains(names), qPrintable(depends));
        // Versions come from the libraries' symbols, so the package installs where they exist.
        QVERIFY2(QRegularExpression(QStringLiteral("libqt6widgets6 \\(>= 6\\.[0-9.]+\\)")).match(depends).hasMatch(),
                 qPrintable(depends));
    }

    // Unpacked, the package holds the install layout under /usr, links and all.
    void holdsTheInstalledTree_data()
    {
        QTest::addColumn<QString>("path");
        for (const char *path : {"usr/bin/tessary", "usr/bin/tessary-check", "usr/bin/tessary-record",
                                 "usr/lib/tessary/tessary", "usr/lib/tessary/tessary-check",
                                 "usr/lib/tessary/tessary-record", "usr/lib/tessary/picdata.txt",
                                 "usr/lib/tessary/sounds/ding.wav", "usr/share/applications/org.tessary.Tessary.desktop",
                                 "usr/share/metainfo/org.tessary.Tessary.metainfo.xml",
                                 "usr/share/icons/hicolor/256x256/apps/org.tessary.Tessary.png"})
            QTest::addRow("%s", path) << QString::fromLatin1(path);
    }

    void holdsTheInstalledTree()
    {
        QFETCH(QString, path);
        QVERIFY2(QFileInfo::exists(m_unpacked + QLatin1Char('/') + path), qPrintable(path));
    }

    void unpackedProgramsRun()
    {
        const InstalledProgram::Result check = InstalledProgram::run(m_unpacked + QStringLiteral("/usr/bin/tessary-check"), {});
        QVERIFY2(check.exitCode == 0, qPrintable(check.output));
        QVERIFY2(check.output.contains(QLatin1String("0 problems")), qPrintable(check.output));

        const InstalledProgram::Result record = InstalledProgram::run(m_unpacked + QStringLiteral("/usr/bin/tessary-record"), {"--help"});
        QVERIFY2(record.exitCode == 0, qPrintable(record.output));

        const InstalledProgram::Run run = InstalledProgram::toMenuAndOut(m_unpacked + QStringLiteral("/usr/bin/tessary"));
        QVERIFY2(run.errors.isEmpty(), qPrintable(run.standardError));
        QVERIFY2(run.stillRunning, qPrintable(run.standardError));
    }
};

QTEST_MAIN(PackageTest)
#include "PackageTest.moc"
