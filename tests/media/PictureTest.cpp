// Picture loading: every format the content may use, told from the bytes; pictures shown at
// their own size from the box's inside corner; the errors that end the program.

#include "support/ContentFixture.h"

#include "core/ProgramError.h"
#include "forms/PictureBox.h"
#include "media/PictureLoader.h"
#include "state/Context.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

Q_DECLARE_METATYPE(ProgramError::Kind)

namespace {

// Left half red, right half blue: survives lossy compression and shows mirroring or shifts.
QImage twoColourImage()
{
    QImage image(64, 48, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 32, 48, Qt::red);
    painter.fillRect(32, 0, 32, 48, Qt::blue);
    return image;
}

QByteArray encode(const QImage &image, const QByteArray &format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    if (format == "jpeg")
        writer.setQuality(95);
    if (!writer.write(image))
        qWarning() << "cannot write" << format << writer.errorString();
    return bytes;
}

// Qt writes no GIF, so the fixture is built here: 4 colours, codes 3 bits wide, a clear code
// before every pixel so the code width never grows.
QByteArray twoColourGif()
{
    const int width = 64, height = 48;
    QByteArray gif("GIF89a");
    auto le16 = [&gif](int v) { gif.append(char(v & 0xff)).append(char(v >> 8)); };
    le16(width);
    le16(height);
    gif.append(char(0x91)).append('\0').append('\0'); // global table of 4 colours
    gif.append(QByteArray::fromHex("ff0000" "0000ff" "000000" "ffffff"));
    gif.append(',');
    le16(0);
    le16(0);
    le16(width);
    le16(height);
    gif.append('\0');
    gif.append(char(2)); // minimum code size

    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    auto put = [&](int code) {
        bits |= quint32(code) << count;
        count += 3;
        while (count >= 8) {
            data.append(char(bits & 0xff));
            bits >>= 8;
            count -= 8;
        }
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            put(4); // clear
            put(x < width / 2 ? 0 : 1);
        }
    }
    put(5); // end of information
    if (count > 0)
        data.append(char(bits & 0xff));
    for (int at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        gif.append(char(block.size())).append(block);
    }
    gif.append('\0').append(';');
    return gif;
}

quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A real small PNG whose header, checksum included, claims 100000 x 100000 pixels.
QByteArray pngDeclaringHugeSize()
{
    QByteArray png = encode(twoColourImage(), "png");
    const int ihdr = png.indexOf("IHDR");
    qToBigEndian<quint32>(100000, png.data() + ihdr + 4);
    qToBigEndian<quint32>(100000, png.data() + ihdr + 8);
    qToBigEndian<quint32>(crc32(png.mid(ihdr, 4 + 13)), png.data() + ihdr + 4 + 13);
    return png;
}

bool near(QRgb a, QColor b)
{
    return qAbs(qRed(a) - b.red()) < 40 && qAbs(qGreen(a) - b.green()) < 40
        && qAbs(qBlue(a) - b.blue()) < 40;
}

// Every pixel tells where it came from, so any shift or scaling shows.
QImage coordinateImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, 77));
    return image;
}

} // namespace

class PictureTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadsEachFormat_data();
    void loadsEachFormat();
    void showsAtOwnSizeClipped_data();
    void showsAtOwnSizeClipped();
    void replacesThePictureShown();
    void failsWithKindAndPath_data();
    void failsWithKindAndPath();
    void loaderTellsMissingFromInvalid();

private:
    QTemporaryDir m_root;
};

void PictureTest::initTestCase()
{
    QVERIFY(m_root.isValid());
}

void PictureTest::loadsEachFormat_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");

    const QImage image = twoColourImage();
    QTest::addRow("bmp") << encode(image, "bmp") << "bmp.bmp";
    QTest::addRow("png") << encode(image, "png") << "png.png";
    QTest::addRow("jpeg baseline") << encode(image, "jpeg") << "base.jpg";
    QTest::addRow("jpeg progressive") << encode(image, "jpeg", true) << "prog.jpg";
    QTest::addRow("gif") << twoColourGif() << "gif.gif";
    QTest::addRow("ico") << encode(image, "ico") << "ico.ico";
    QTest::addRow("png named .bmp") << encode(image, "png") << "liar.bmp";
    QTest::addRow("jpeg with no suffix") << encode(image, "jpeg") << "nosuffix";
}

void PictureTest::loadsEachFormat()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QVERIFY(!bytes.isEmpty());
    if (QByteArray(QTest::currentDataTag()) == "jpeg progressive")
        QVERIFY2(bytes.contains("\xff\xc2"), "the fixture must really be progressive");
    if (QByteArray(QTest::currentDataTag()) == "jpeg baseline")
        QVERIFY(bytes.contains("\xff\xc0"));
    QVERIFY(ContentFixture::writeFile(m_root.path(), "pics/" + name, bytes));

    const QImage image = PictureLoader::load(m_root.path() + "/pics/" + name);
    QCOMPARE(image.size(), QSize(64, 48));
    QCOMPARE(image.devicePixelRatio(), 1.0);
    QVERIFY(near(image.pixel(8, 24), Qt::red));
    QVERIFY(near(image.pixel(56, 24), Qt::blue));
}

void PictureTest::showsAtOwnSizeClipped_data()
{
    QTest::addColumn<QString>("name");
    QTest::addRow("plain name") << "big.png";
    // Qt reads "@2x" names as double-density pictures; the program shows pixels as they are.
    QTest::addRow("name ending @2x") << "big@2x.png";
}

void PictureTest::showsAtOwnSizeClipped()
{
    QFETCH(QString, name);
    const QImage source = coordinateImage(300, 260);
    QVERIFY(ContentFixture::writeFile(m_root.path(), "pics/" + name, encode(source, "png")));
    const Context context(m_root.path(), nullptr);

    PictureBox box;
    box.resize(137, 137);
    context.showPicture(box, name);
    QCOMPARE(box.picture().size(), QSize(300, 260));

    const QImage shot = box.grab().toImage();
    QCOMPARE(shot.size(), QSize(137, 137));
    const QRect inside = box.contentsRect();
    QVERIFY(inside.width() < 137 && inside.left() > 0); // a border is drawn
    for (int y = 0; y < inside.height(); y += 9) {
        for (int x = 0; x < inside.width(); x += 7) {
            const QRgb pixel = shot.pixel(inside.left() + x, inside.top() + y);
            QVERIFY2(pixel == source.pixel(x, y),
                     qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
        }
    }
    // The bottom-right corner of the inside still shows the source's pixel for that point, and
    // the border beyond it is not painted over.
    const QPoint last = inside.bottomRight();
    QCOMPARE(shot.pixel(last), source.pixel(last - inside.topLeft()));
    const QPoint border = last + QPoint(1, 1);
    QVERIFY(shot.pixel(border) != source.pixel(border - inside.topLeft()));
}

void PictureTest::replacesThePictureShown()
{
    QImage red(20, 20, QImage::Format_RGB32), blue(10, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    QVERIFY(ContentFixture::writeFile(m_root.path(), "pics/red.png", encode(red, "png")));
    QVERIFY(ContentFixture::writeFile(m_root.path(), "pics/blue.bmp", encode(blue, "bmp")));
    const Context context(m_root.path(), nullptr);

    PictureBox box;
    box.resize(137, 137);
    context.showPicture(box, "red.png");
    context.showPicture(box, "blue.bmp");
    QCOMPARE(box.picture().size(), QSize(10, 10));
    const QImage shot = box.grab().toImage();
    const QPoint inside = box.contentsRect().topLeft();
    QCOMPARE(QColor(shot.pixel(inside)), QColor(Qt::blue));
    // Where the larger red picture was, the box shows no trace of it.
    QVERIFY(QColor(shot.pixel(inside + QPoint(15, 15))) != QColor(Qt::red));
}

void PictureTest::failsWithKindAndPath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // written under pics/<name> unless null
    QTest::addColumn<ProgramError::Kind>("kind");
    using Kind = ProgramError::Kind;

    QTest::addRow("missing file") << "horse.bmp" << QByteArray() << Kind::FileNotFound;
    QTest::addRow("text file") << "note.bmp" << QByteArray("not a picture\n") << Kind::InvalidPicture;
    QTest::addRow("empty file") << "empty.png" << QByteArray("") << Kind::InvalidPicture;
    QTest::addRow("cut-off png") << "cut.png" << encode(twoColourImage(), "png").left(60)
                                 << Kind::InvalidPicture;
    QTest::addRow("png declaring huge size") << "huge.png" << pngDeclaringHugeSize()
                                             << Kind::InvalidPicture;
    QTest::addRow("empty name: the folder itself") << "" << QByteArray() << Kind::InvalidPicture;
    QTest::addRow("leads outside pics") << "../outside.png" << QByteArray() << Kind::FileNotFound;
}

void PictureTest::failsWithKindAndPath()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(ProgramError::Kind, kind);

    const QString root = m_root.path();
    QVERIFY(ContentFixture::makeFolder(root, "pics"));
    // A real picture just outside pics/, which a name leading outside must still not reach.
    QVERIFY(ContentFixture::writeFile(root, "outside.png", encode(twoColourImage(), "png")));
    if (!bytes.isNull())
        QVERIFY(ContentFixture::writeFile(root, "pics/" + name, bytes));
    const Context context(root, nullptr);

    PictureBox box;
    const QString path = root + "/pics/" + name;
    try {
        context.showPicture(box, name);
        QFAIL("no error was thrown");
    } catch (const ProgramError &error) {
        QCOMPARE(error.kind(), kind);
        QCOMPARE(error.path(), path);
        QVERIFY(error.message().contains(path));
    }
    QVERIFY(box.picture().isNull());
}

void PictureTest::loaderTellsMissingFromInvalid()
{
    const QString root = m_root.path();
    QVERIFY(ContentFixture::writeFile(root, "pics/words.gif", "GIF? no"));
    for (const auto &[name, kind] : {std::pair{"none.gif", ProgramError::Kind::FileNotFound},
                                     std::pair{"words.gif", ProgramError::Kind::InvalidPicture}}) {
        const QString path = root + "/pics/" + name;
        try {
            PictureLoader::load(path);
            QFAIL("no error was thrown");
        } catch (const ProgramError &error) {
            QCOMPARE(error.kind(), kind);
            QCOMPARE(error.path(), path);
        }
    }
}

QTEST_MAIN(PictureTest)
#include "PictureTest.moc"
