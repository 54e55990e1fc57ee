#include "state/SettingsFile.h"
#include "support/AccessSettingsText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(AccessSettings)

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
        QTest::addColumn<AccessSettings>("expected");
        using M = AccessSettings::Mode;
        const AccessSettings off;
        QTest::addRow("empty") << QByteArray() << off;
        QTest::addRow("one switch, 3 s") << QByteArray("scan=one-switch\nscan-seconds=3\n")
                                         << AccessSettings{M::OneSwitch, 3000};
        QTest::addRow("two switches, CR LF, spaces, comments")
            << QByteArray("# kept\r\n scan = two-switches \r\nscan-seconds= 0.5\r\n")
            << AccessSettings{M::TwoSwitches, 500};
        QTest::addRow("no step time: 2 s") << QByteArray("scan=one-switch") << AccessSettings{M::OneSwitch, 2000};
        QTest::addRow("a step time too short")
            << QByteArray("scan=one-switch\nscan-seconds=0.1\n") << AccessSettings{M::OneSwitch, 2000};
        QTest::addRow("a step time that is no number")
            << QByteArray("scan=one-switch\nscan-seconds=soon\n") << AccessSettings{M::OneSwitch, 2000};
        QTest::addRow("an unknown mode") << QByteArray("scan=three-switches\nscan-seconds=4\n")
                                         << AccessSettings{M::Off, 4000};
        QTest::addRow("unknown names and lines without =") << QByteArray("colour=red\nscan\n=one-switch\n") << off;
        QTest::addRow("every setting") << QByteArray("scan=one-switch\nscan-seconds=1\nhold-seconds=0.3\n"
                                                     "ignore-seconds=1.5\nsign-seconds=2\n")
                                       << AccessSettings{M::OneSwitch, 1000, 300, 1500, 2000};
        QTest::addRow("hold and ignore off") << QByteArray("scan=two-switches\nhold-seconds=0\nignore-seconds=0\n")
                                             << AccessSettings{M::TwoSwitches, 2000, 0, 0};
        QTest::addRow("times out of their ranges")
            << QByteArray("hold-seconds=6\nignore-seconds=-1\nsign-seconds=0.2\n") << off;
        QTest::addRow("binary rubbish") << QByteArray::fromHex("fffe0073006300010200") << off;
        QTest::addRow("too large to be ours") << (QByteArray("scan=one-switch\n") + QByteArray(70000, '#')) << off;
    }

    void read()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(AccessSettings, expected);
        const QString file = path(QStringLiteral("read.conf"));
        writeBytes(file, bytes);
        const AccessSettings got = SettingsFile::read(file);
        QCOMPARE(got, expected);
    }

    void missingOrNoFileGivesTheDefaults()
    {
        QVERIFY(SettingsFile::read(path(QStringLiteral("none/settings.conf"))) == AccessSettings{});
        QVERIFY(QDir().mkpath(path(QStringLiteral("a-folder.conf"))));
        QVERIFY(SettingsFile::read(path(QStringLiteral("a-folder.conf"))) == AccessSettings{});
    }

    void writtenReadsBackTheSame_data()
    {
        QTest::addColumn<AccessSettings>("settings");
        using M = AccessSettings::Mode;
        QTest::addRow("off") << AccessSettings{};
        QTest::addRow("one switch, 0.5 s") << AccessSettings{M::OneSwitch, 500};
        QTest::addRow("one switch, 2.25 s") << AccessSettings{M::OneSwitch, 2250};
        QTest::addRow("two switches") << AccessSettings{M::TwoSwitches, 10000};
        QTest::addRow("hold, ignore and sign times") << AccessSettings{M::OneSwitch, 1500, 250, 5000, 4500};
    }

    void writtenReadsBackTheSame()
    {
        QFETCH(AccessSettings, settings);
        // Into a folder not made yet, over an older file.
        const QString file = path(QStringLiteral("config/Tessary/settings.conf"));
        QString error;
        QVERIFY2(SettingsFile::write(file, AccessSettings{AccessSettings::Mode::OneSwitch, 7000}, &error),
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
        QVERIFY(!SettingsFile::write(blocked + QStringLiteral("/settings.conf"), AccessSettings{}, &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(SettingsFileTest)
#include "SettingsFileTest.moc"
