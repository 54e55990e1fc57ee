#include "media/SoundFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

// What counts as a sound file: a regular file of at most 256 MiB. Anything else at the path is
// said for what it is (tessary-check repeats it), and never read: a read of a pipe would wait
// for ever.
class SoundFileTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void kinds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("problem"); // empty: read
        QTest::addRow("a regular file") << "file"
                                        << "";
        QTest::addRow("the largest allowed") << "largest"
                                             << "";
        QTest::addRow("one byte too large") << "too large"
                                            << "it is larger than the 256 MiB the program reads";
        QTest::addRow("a folder") << "folder"
                                  << "it is a folder";
        QTest::addRow("a named pipe") << "fifo"
                                      << "it is a named pipe";
        QTest::addRow("a socket") << "socket"
                                  << "it is a socket";
        QTest::addRow("a device") << "device"
                                  << "it is a device";
        QTest::addRow("nothing") << "missing"
                                 << "it is not there";
    }

    void kinds()
    {
        QFETCH(QString, kind);
        QFETCH(QString, problem);
        QString path = m_dir.filePath(QString(kind).replace(QLatin1Char(' '), QLatin1Char('-')));
        const QByteArray name = QFile::encodeName(path);
        if (kind == QLatin1String("file")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("RIFF....WAVE");
        } else if (kind == QLatin1String("largest") || kind == QLatin1String("too large")) {
            // Sparse: no disk is spent on it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(SoundFile::maxBytes + (kind == QLatin1String("too large") ? 1 : 0)));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        } else if (kind == QLatin1String("socket")) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            QVERIFY(fd >= 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            QVERIFY(std::size_t(name.size()) < sizeof address.sun_path);
            std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
            QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
            ::close(fd);
        } else if (kind == QLatin1String("device")) {
            path = QStringLiteral("/dev/null");
        }

        const SoundFile::Read read = SoundFile::read(path);
        QCOMPARE(read.problem, problem);
        QCOMPARE(read.ok(), problem.isEmpty());
        if (kind == QLatin1String("file"))
            QCOMPARE(read.bytes, QByteArray("RIFF....WAVE"));
        if (kind == QLatin1String("largest"))
            QCOMPARE(read.bytes.size(), SoundFile::maxBytes);
        if (!read.ok())
            QVERIFY(read.bytes.isEmpty());
    }
};

QTEST_GUILESS_MAIN(SoundFileTest)
#include "SoundFileTest.moc"
