#include "core/ProgramError.h"
#include "media/DefaultChime.h"
#include "media/SdlSoundPlayer.h"
#include "media/WavWriter.h"

#include <QBuffer>
#include <QColor>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <memory>

#include <zlib.h>

namespace {

// What reached the device for one play() call.
enum class Heard { Silence, Chime, OwnSound };

// Byte patching of a file held in memory.
void setU16(QByteArray &bytes, qsizetype at, quint16 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

void setU32(QByteArray &bytes, qsizetype at, quint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

// A 200 ms 16-bit mono tone at 22050 Hz; its "fmt " chunk's fields lie at fmtAt + 8 onwards.
QByteArray goodWav()
{
    return WavWriter::bytes(WavWriter::tone(22050, 200, {440}));
}

qsizetype fmtAt(const QByteArray &wav)
{
    return wav.indexOf("fmt ");
}

qsizetype dataAt(const QByteArray &wav)
{
    return wav.indexOf("data");
}

QByteArray withU16(QByteArray wav, qsizetype fromFmtData, quint16 value)
{
    setU16(wav, fmtAt(wav) + 8 + fromFmtData, value);
    return wav;
}

QByteArray withU32(QByteArray wav, qsizetype at, quint32 value)
{
    setU32(wav, at, value);
    return wav;
}

// The chime as the device gets it: mono float at 48 kHz, from its first to its last sound.
std::vector<float> trimmedChime()
{
    std::vector<float> chime = DefaultChime::samples(48000);
    while (!chime.empty() && chime.back() == 0.0f)
        chime.pop_back();
    chime.erase(chime.begin(), std::find_if(chime.begin(), chime.end(), [](float s) { return s != 0.0f; }));
    return chime;
}

// A PNG chunk with its length and checksum.
QByteArray pngChunk(const char *type, const QByteArray &data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian(quint32(data.size()), chunk.data());
    const QByteArray body = QByteArray(type, 4) + data;
    chunk += body;
    QByteArray crc(4, '\0');
    qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))), crc.data());
    return chunk + crc;
}

// A grey PNG of the given size whose pixel data is all zero: the file stays small (about a
// thousandth of what it inflates to), the decoded picture is width x height bytes or more.
QByteArray pngBomb(quint32 width, quint32 height)
{
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = 8; // bits per sample
    header[9] = 0; // grey
    z_stream stream{};
    deflateInit(&stream, 9);
    const std::vector<Bytef> row(width + 1, 0); // filter byte, then the samples
    QByteArray compressed;
    std::vector<Bytef> out(1 << 16);
    for (quint32 y = 0; y <= height; ++y) {
        const bool last = y == height;
        stream.next_in = const_cast<Bytef *>(row.data());
        stream.avail_in = last ? 0 : uInt(row.size());
        do {
            stream.next_out = out.data();
            stream.avail_out = uInt(out.size());
            deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            compressed.append(reinterpret_cast<const char *>(out.data()), qsizetype(out.size() - stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", compressed)
        + pngChunk("IEND", {});
}

// A picture with detail in it, so that its compressed data is long enough to cut.
QByteArray encoded(const char *format)
{
    QImage image(300, 200, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, random.generate());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A PNG whose header declares width x height over a small valid picture.
QByteArray pngDeclaring(quint32 width, quint32 height)
{
    QByteArray png = encoded("png");
    const qsizetype ihdr = png.indexOf("IHDR");
    qToBigEndian(width, png.data() + ihdr + 4);
    qToBigEndian(height, png.data() + ihdr + 8);
    qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef *>(png.constData() + ihdr), 17)),
                 png.data() + ihdr + 17);
    return png;
}

// A JPEG whose frame header declares width x height.
QByteArray jpegDeclaring(quint16 width, quint16 height)
{
    QByteArray jpeg = encoded("jpg");
    const qsizetype sof = jpeg.indexOf("\xff\xc0");
    qToBigEndian(height, jpeg.data() + sof + 5);
    qToBigEndian(width, jpeg.data() + sof + 7);
    return jpeg;
}

} // namespace

class BadMediaTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    // Broken WAV files through the real player: each gives the chime, silence, or (where SDL
    // can still read samples from a damaged file) no more than the sound the file holds; play()
    // always returns, soon.
    void badWavPlaysChimeOrSilence_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("sparseSize");
        QTest::addColumn<int>("heard");

        const QByteArray wav = goodWav();
        const qsizetype data = dataAt(wav);
        const int chime = int(Heard::Chime);
        const int silence = int(Heard::Silence);
        const int own = int(Heard::OwnSound);

        QTest::addRow("zero-length file") << QByteArray() << 0LL << chime;
        QTest::addRow("RIFF header only") << wav.left(12) << 0LL << chime;
        QTest::addRow("cut inside fmt") << wav.left(fmtAt(wav) + 12) << 0LL << chime;
        QTest::addRow("cut before data") << wav.left(data) << 0LL << chime;
        QTest::addRow("no samples") << withU32(wav.left(data + 8), data + 4, 0) << 0LL << silence;
        QTest::addRow("cut inside the samples") << wav.left(data + 8 + 4000) << 0LL << own;
        QTest::addRow("data size beyond the file") << withU32(wav, data + 4, 0x7ffffff0) << 0LL << own;
        QTest::addRow("data size odd, past the end") << withU32(wav, data + 4, 0xffffffff) << 0LL << own;
        QTest::addRow("RIFF size 0") << withU32(wav, 4, 0) << 0LL << own;
        QTest::addRow("fmt size huge") << withU32(wav, fmtAt(wav) + 4, 0xfffffff0) << 0LL << chime;
        QTest::addRow("fmt size 2") << withU32(wav, fmtAt(wav) + 4, 2) << 0LL << chime;
        QTest::addRow("unknown encoding") << withU16(wav, 0, 0x1234) << 0LL << chime;
        QTest::addRow("no channels") << withU16(wav, 2, 0) << 0LL << chime;
        QTest::addRow("255 channels") << withU16(withU16(wav, 2, 255), 12, 510) << 0LL << chime;
        QTest::addRow("rate 0 Hz") << withU32(wav, fmtAt(wav) + 12, 0) << 0LL << chime;
        QTest::addRow("rate 1 Hz") << withU32(wav, fmtAt(wav) + 12, 1) << 0LL << chime;
        QTest::addRow("rate 10 Hz") << withU32(wav, fmtAt(wav) + 12, 10) << 0LL << chime;
        QTest::addRow("rate 100 MHz") << withU32(wav, fmtAt(wav) + 12, 100000000) << 0LL << chime;
        QTest::addRow("rate 4 GHz") << withU32(wav, fmtAt(wav) + 12, 0xffffffff) << 0LL << chime;
        QTest::addRow("0 bits a sample") << withU16(wav, 14, 0) << 0LL << chime;
        QTest::addRow("7 bits a sample") << withU16(wav, 14, 7) << 0LL << chime;
        QTest::addRow("64-bit integers") << withU16(withU16(wav, 14, 64), 12, 8) << 0LL << chime;
        QTest::addRow("block align 0") << withU16(wav, 12, 0) << 0LL << chime;
        QByteArray adpcm = WavWriter::bytes(WavWriter::tone(22050, 200, {440}), WavWriter::Encoding::ImaAdpcm);
        // SDL works a missing block length out from the block size.
        QTest::addRow("IMA ADPCM, 0 samples a block") << withU16(adpcm, 18, 0) << 0LL << own;
        QTest::addRow("IMA ADPCM, 65535 samples a block") << withU16(adpcm, 18, 65535) << 0LL << chime;
        QTest::addRow("IMA ADPCM, block align 0") << withU16(adpcm, 12, 0) << 0LL << chime;
        // Past the size the player reads at all; sparse, so it costs no disk.
        QTest::addRow("file of 300 MB") << withU32(wav, data + 4, 300u << 20) << (300LL << 20) << chime;
    }

    void badWavPlaysChimeOrSilence()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, sparseSize);
        QFETCH(int, heard);

        const QString path = m_dir->filePath(QStringLiteral("bad.wav"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), bytes.size());
            if (sparseSize > 0)
                QVERIFY(file.resize(sparseSize));
        }
        // The disk driver is the dummy driver that also writes what it was given to a file.
        const QString output = m_dir->filePath(QStringLiteral("device.raw"));
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", output.toUtf8());
        QElapsedTimer timer;
        {
            SdlSoundPlayer player;
            QVERIFY(player.deviceFormat());
            QCOMPARE(player.deviceFormat()->format, AUDIO_F32SYS);
            timer.start();
            QVERIFY_THROWS_NO_EXCEPTION(player.play(path));
        }
        // Far longer than any of these sounds: a decoder that loops or grinds would end up here.
        QVERIFY2(timer.elapsed() < DefaultChime::durationMs + 3000, qPrintable(QString::number(timer.elapsed())));

        QFile file(output);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray raw = file.readAll();
        std::vector<float> left(std::size_t(raw.size()) / 8);
        for (std::size_t i = 0; i < left.size(); ++i)
            std::memcpy(&left[i], raw.constData() + i * 8, sizeof(float));
        const auto first = std::find_if(left.begin(), left.end(), [](float s) { return s != 0.0f; });
        const auto last = std::find_if(left.rbegin(), left.rend(), [](float s) { return s != 0.0f; }).base();
        const std::vector<float> sounding = first < last ? std::vector<float>(first, last) : std::vector<float>();

        Heard got = Heard::OwnSound;
        if (sounding.empty())
            got = Heard::Silence;
        else if (sounding == trimmedChime())
            got = Heard::Chime;
        QCOMPARE(int(got), heard);
        // Never more than the 200 ms the file holds (and ADPCM's last block, filled up), at 48 kHz.
        if (got == Heard::OwnSound)
            QVERIFY2(sounding.size() <= 10080, qPrintable(QString::number(sounding.size())));
    }

    // Broken and oversized pictures through the program's context, each in a process of its own:
    // every one ends in the invalid-picture error, and loading it never takes more than a few
    // hundred MB, whatever size the file declares.
    void badPictureFailsWithBoundedMemory_data()
    {
        QTest::addColumn<QByteArray>("bytes");

        const QByteArray png = encoded("png");
        const QByteArray jpeg = encoded("jpg");
        QByteArray corruptPng = png;
        for (qsizetype i = corruptPng.indexOf("IDAT") + 40; i < corruptPng.size() - 40; i += 97)
            corruptPng[i] = char(corruptPng[i] ^ 0x5a);

        QTest::addRow("empty file") << QByteArray();
        QTest::addRow("random bytes") << QByteArray(4096, '\x37');
        QTest::addRow("PNG cut in half") << png.left(png.size() / 2);
        QTest::addRow("PNG cut after its header") << png.left(png.indexOf("IDAT") + 4);
        QTest::addRow("PNG with damaged pixel data") << corruptPng;
        QTest::addRow("JPEG cut in half") << jpeg.left(jpeg.size() / 2);
        QTest::addRow("JPEG cut after its header") << jpeg.left(jpeg.indexOf("\xff\xda") + 2);
        QTest::addRow("PNG declaring 100000 x 100000") << pngDeclaring(100000, 100000);
        QTest::addRow("PNG declaring 2^31-1 square") << pngDeclaring(0x7fffffff, 0x7fffffff);
        QTest::addRow("JPEG declaring 30000 x 30000") << jpegDeclaring(30000, 30000);
        QTest::addRow("JPEG declaring 65535 x 65535") << jpegDeclaring(65535, 65535);
        // About 1 MB on disk that inflates to 900 MB.
        QTest::addRow("PNG bomb 30000 x 30000") << pngBomb(30000, 30000);
        // Just inside the longest side accepted, but far over the memory limit.
        QTest::addRow("PNG bomb 32000 x 3000") << pngBomb(32000, 3000);
        QByteArray gif("GIF89a", 6);
        gif += QByteArray("\xff\xff\xff\xff\x00\x00\x00", 7);
        QTest::addRow("GIF declaring 65535 x 65535") << gif;
        QByteArray bmp(54, '\0');
        bmp[0] = 'B';
        bmp[1] = 'M';
        setU32(bmp, 2, 54);
        setU32(bmp, 10, 54);
        setU32(bmp, 14, 40);
        setU32(bmp, 18, 30000);
        setU32(bmp, 22, 30000);
        setU16(bmp, 26, 1);
        setU16(bmp, 28, 32);
        QTest::addRow("BMP declaring 30000 x 30000") << bmp;
    }

    void badPictureFailsWithBoundedMemory()
    {
        QFETCH(QByteArray, bytes);
        QByteArray kind;
        long grewKiB = 0;
        showInProbe(bytes, &kind, &grewKiB);
        QCOMPARE(kind, QByteArray::number(int(ProgramError::Kind::InvalidPicture)));
        qInfo("peak resident memory grew by %ld KiB", grewKiB);
        QVERIFY2(grewKiB < 300 * 1024, qPrintable(QStringLiteral("peak memory grew by %1 MiB").arg(grewKiB / 1024)));
    }

    // The probe's measure sees memory a picture takes: a good 4000 x 4000 picture shows, and
    // costs at least its 16 MB of grey pixels.
    void probeSeesTheMemoryOfALargePicture()
    {
        QByteArray kind;
        long grewKiB = 0;
        showInProbe(pngBomb(4000, 4000), &kind, &grewKiB);
        QCOMPARE(kind, QByteArray("none"));
        QVERIFY2(grewKiB >= 16000, qPrintable(QStringLiteral("%1 KiB").arg(grewKiB)));
    }

private:
    // Shows bytes as pics/bad.png in picture_probe: the error kind it ended in ("none" when the
    // picture showed) and how far its peak resident memory grew meanwhile.
    void showInProbe(const QByteArray &bytes, QByteArray *kind, long *grewKiB)
    {
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("pics")));
        QFile file(m_dir->filePath(QStringLiteral("pics/bad.png")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();

        QProcess probe;
        probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        probe.start(QStringLiteral(PICTURE_PROBE), {m_dir->path(), QStringLiteral("bad.png")});
        QVERIFY(probe.waitForFinished(60000));
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 0);
        const QList<QByteArray> lines = probe.readAllStandardOutput().trimmed().split('\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].startsWith("kind ") && lines[1].startsWith("grew "));
        *kind = lines[0].mid(5);
        *grewKiB = lines[1].mid(5).toLong();
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(BadMediaTest)
#include "BadMediaTest.moc"
