#include "state/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(ScanSettings)

// The kept settings: whatever lies in the file, reading gives settings the program can use, the
// defaults for anything it cannot make sense of; what is written reads back the same.
class SettingsFileTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    void writeBytes(const QString &file, const QByteArray &bytes)
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

private slots:
    void read_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<ScanSettings>("expected");
        using M = ScanSettings::Mode;
        const ScanSettings off;
        QTest::addRow("empty") << QByteArray() << off;
        QTest::addRow("one switch, 3 s") << QByteArray("scan=one-switch\nscan-seconds=3\n")
                                         << ScanSettings{M::OneSwitch, 3000};
        QTest::addRow("two switches, CR LF, spaces, comments")
            << QByteArray("# kept\r\n scan = two-switches \r\nscan-seconds= 0.5\r\n")
            << ScanSettings{M::TwoSwitches, 500};
        QTest::addRow("no step time: 2 s") << QByteArray("scan=one-switch") << ScanSettings{M::OneSwitch, 2000};
        QTest::addRow("a step time too short")
            << QByteArray("scan=one-switch\nscan-seconds=0.1\n") << ScanSettings{M::OneSwitch, 2000};
        QTest::addRow("a step time that is no number")
            << QByteArray("scan=one-switch\nscan-seconds=soon\n") << ScanSettings{M::OneSwitch, 2000};
        QTest::addRow("an unknown mode") << QByteArray("scan=three-switches\nscan-seconds=4\n")
                                         << ScanSettings{M::Off, 4000};
        QTest::addRow("unknown names and lines without =") << QByteArray("colour=red\nscan\n=one-switch\n") << off;
        QTest::addRow("binary rubbish") << QByteArray::fromHex("fffe0073006300010200") << off;
        QTest::addRow("too large to be ours") << (QByteArray("scan=one-switch\n") + QByteArray(70000, '#')) << off;
    }

    void read()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(ScanSettings, expected);
        const QString file = path(QStringLiteral("read.conf"));
        writeBytes(file, bytes);
        const ScanSettings got = SettingsFile::read(file);
        QCOMPARE(int(got.mode), int(expected.mode));
        QCOMPARE(got.stepMs, expected.stepMs);
    }

    void missingOrNoFileGivesTheDefaults()
    {
        QVERIFY(SettingsFile::read(path(QStringLiteral("none/settings.conf"))) == ScanSettings{});
        QVERIFY(QDir().mkpath(path(QStringLiteral("a-folder.conf"))));
        QVERIFY(SettingsFile::read(path(QStringLiteral("a-folder.conf"))) == ScanSettings{});
    }

    void writtenReadsBackTheSame_data()
    {
        QTest::addColumn<ScanSettings>("settings");
        using M = ScanSettings::Mode;
        QTest::addRow("off") << ScanSettings{};
        QTest::addRow("one switch, 0.5 s") << ScanSettings{M::OneSwitch, 500};
        QTest::addRow("one switch, 2.25 s") << ScanSettings{M::OneSwitch, 2250};
        QTest::addRow("two switches") << ScanSettings{M::TwoSwitches, 10000};
    }

    void writtenReadsBackTheSame()
    {
        QFETCH(ScanSettings, settings);
        // Into a folder not made yet, over an older file.
        const QString file = path(QStringLiteral("config/Tessary/settings.conf"));
        QString error;
        QVERIFY2(SettingsFile::write(file, ScanSettings{ScanSettings::Mode::OneSwitch, 7000}, &error),
                 qPrintable(error));
        QVERIFY2(SettingsFile::write(file, settings, &error), qPrintable(error));
        QVERIFY(SettingsFile::read(file) == settings);
        // Nothing left beside it: the file was replaced whole.
        QCOMPARE(QDir(path(QStringLiteral("config/Tessary"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("settings.conf")});
    }

    void aFolderThatCannotBeWrittenIsSaid()
    {
        const QString blocked = path(QStringLiteral("blocked"));
        writeBytes(blocked, "a file where the folder should be");
        QString error;
        QVERIFY(!SettingsFile::write(blocked + QStringLiteral("/settings.conf"), ScanSettings{}, &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(SettingsFileTest)
#include "SettingsFileTest.moc"
