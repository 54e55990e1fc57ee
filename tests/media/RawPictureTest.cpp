// The splash's pictures are read from raw PPM without Qt's image plugins: the reader must give
// exactly what Qt's own PPM decoder gives, and nothing for bytes that are not such a PPM.
#include "media/RawPicture.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QResource>
#include <QtTest>

class RawPictureTest : public QObject
{
    Q_OBJECT

private slots:
    void readsAsQtDoes_data();
    void readsAsQtDoes();
    void refusesOtherBytes_data();
    void refusesOtherBytes();
    void splashPicturesAreRaw_data();
    void splashPicturesAreRaw();
};

namespace {

QImage sample(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, (x * y) % 256));
    return image;
}

QByteArray ppm(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "ppm");
    writer.write(image);
    return bytes;
}

QByteArray header(const QByteArray &text, int samples)
{
    return text + QByteArray(samples, '\x40');
}

} // namespace

void RawPictureTest::readsAsQtDoes_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::addRow("written by Qt") << ppm(sample(13, 7));
    QTest::addRow("one pixel") << ppm(sample(1, 1));
    QTest::addRow("odd row length") << ppm(sample(137, 3));
    QTest::addRow("comments and tabs in the header") << header("P6\t# made by hand\n2 # width\n2\n255\n", 12);
    QTest::addRow("header on one line") << header("P6 2 2 255 ", 12);
    QTest::addRow("bytes after the last row") << header("P6\n2 1\n255\n", 6) + "trailing";
}

void RawPictureTest::readsAsQtDoes()
{
    QFETCH(QByteArray, bytes);

    const QImage raw = RawPicture::fromPpm(bytes);
    QVERIFY(!raw.isNull());
    QImage expected;
    QVERIFY(expected.loadFromData(bytes, "ppm"));
    QCOMPARE(raw.size(), expected.size());
    QCOMPARE(raw.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
}

void RawPictureTest::refusesOtherBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::addRow("empty") << QByteArray();
    QTest::addRow("magic only") << QByteArray("P6");
    QTest::addRow("no space after the magic") << header("P62 2\n255\n", 12);
    QTest::addRow("text PPM") << QByteArray("P3\n1 1\n255\n1 2 3\n");
    QTest::addRow("grey PGM") << header("P5\n2 2\n255\n", 4);
    QTest::addRow("PNG") << QByteArray("\x89PNG\r\n\x1a\n", 8);
    QTest::addRow("16-bit samples") << header("P6\n1 1\n65535\n", 6);
    QTest::addRow("zero width") << header("P6\n0 1\n255\n", 3);
    QTest::addRow("no height") << header("P6\n1\n", 3);
    QTest::addRow("no space before the samples") << QByteArray("P6\n1 1\n255");
    QTest::addRow("one row short") << header("P6\n2 2\n255\n", 9);
    QTest::addRow("one byte short") << header("P6\n2 2\n255\n", 11);
    QTest::addRow("sides beyond any file") << header("P6\n99999 99999\n255\n", 30);
    QTest::addRow("side beyond an int") << header("P6\n99999999999 1\n255\n", 30);
    QTest::addRow("sign in a side") << header("P6\n-2 2\n255\n", 12);
}

void RawPictureTest::refusesOtherBytes()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(RawPicture::fromPpm(bytes).isNull());
}

void RawPictureTest::splashPicturesAreRaw_data()
{
    QTest::addColumn<QString>("path");
    for (int i = 0; i < 3; ++i)
        QTest::addRow("splash-%d", i) << QStringLiteral(":/images/splash-%1.ppm").arg(i);
}

// Stored compressed or in another flavour of PPM, they would quietly go through the plugins.
void RawPictureTest::splashPicturesAreRaw()
{
    QFETCH(QString, path);

    const QResource resource(path);
    QVERIFY(resource.isValid());
    QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
    const QImage raw = RawPicture::fromPpm(QByteArrayView(resource.data(), resource.size()));
    QVERIFY(!raw.isNull());
    QCOMPARE(RawPicture::load(path).toImage().convertToFormat(QImage::Format_RGB32),
             QImageReader(path).read().convertToFormat(QImage::Format_RGB32));
}

QTEST_MAIN(RawPictureTest)
#include "RawPictureTest.moc"
