// Picture loading: every format the content may use, told from the bytes; pictures shown at
// their own size from the box's inside corner, and on a denser screen their twin of twice the
// size in the same place; the errors that end the program.

#include "support/ContentFixture.h"
#include "support/PngTypes.h"

#include "core/ProgramError.h"
#include "widgets/PictureBox.h"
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
    gif.append(QByteArray::fromHex("ff0000"
                                   "0000ff"
                                   "000000"
                                   "ffffff"));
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

// A real small PNG whose header, checksum included, claims 100000 x 100000 pixels.
QByteArray pngDeclaringHugeSize()
{
    QByteArray png = encode(twoColourImage(), "png");
    const int ihdr = png.indexOf("IHDR");
    qToBigEndian<quint32>(100000, png.data() + ihdr + 4);
    qToBigEndian<quint32>(100000, png.data() + ihdr + 8);
    qToBigEndian<quint32>(PngTypes::crc32(png.mid(ihdr, 4 + 13)), png.data() + ihdr + 4 + 13);
    return png;
}

bool near(QRgb a, QColor b)
{
    return qAbs(qRed(a) - b.red()) < 40 && qAbs(qGreen(a) - b.green()) < 40 && qAbs(qBlue(a) - b.blue()) < 40;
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
    void denserScreensTakeTheTwin_data();
    void denserScreensTakeTheTwin();
    void aTwinNeverHidesAMissingPicture();
    void everyPngTypeLoadsAndScales_data();
    void everyPngTypeLoadsAndScales();
    void boxDrawsATwinInThePicturesPlace_data();
    void boxDrawsATwinInThePicturesPlace();

private:
    QTemporaryDir m_root;
};

namespace {

QImage flat(QSize size, Qt::GlobalColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Black and white pixels by turns: only a box that draws it pixel for pixel shows no grey.
QImage checkerboard(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return image;
}

bool isGrey(QRgb p)
{
    return qRed(p) > 40 && qRed(p) < 215;
}

// The box painted as a screen of this ratio shows it, in device pixels.
QImage paintedAt(PictureBox &box, qreal ratio)
{
    QImage shot(box.size() * ratio, QImage::Format_RGB32);
    shot.setDevicePixelRatio(ratio);
    shot.fill(Qt::magenta);
    box.render(&shot);
    shot.setDevicePixelRatio(1.0);
    return shot;
}

} // namespace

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
    box.setPicture(context.picture(name, box.devicePixelRatioF()));
    QCOMPARE(box.picture().size(), QSize(300, 260));

    const QImage shot = box.grab().toImage();
    QCOMPARE(shot.size(), QSize(137, 137));
    const QRect inside = box.contentsRect();
    QVERIFY(inside.width() < 137 && inside.left() > 0); // a border is drawn
    for (int y = 0; y < inside.height(); y += 9) {
        for (int x = 0; x < inside.width(); x += 7) {
            const QRgb pixel = shot.pixel(inside.left() + x, inside.top() + y);
            QVERIFY2(pixel == source.pixel(x, y), qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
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
    box.setPicture(context.picture("red.png", box.devicePixelRatioF()));
    box.setPicture(context.picture("blue.bmp", box.devicePixelRatioF()));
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
    QTest::addRow("cut-off png") << "cut.png" << encode(twoColourImage(), "png").left(60) << Kind::InvalidPicture;
    QTest::addRow("png declaring huge size") << "huge.png" << pngDeclaringHugeSize() << Kind::InvalidPicture;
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
        box.setPicture(context.picture(name, box.devicePixelRatioF()));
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

void PictureTest::denserScreensTakeTheTwin_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("twinName");
    QTest::addColumn<QByteArray>("twinBytes"); // empty: no twin
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("twinShown");

    // The picture is red; its twin is red too, drawn finer: a blue speck at (4, 4) to (7, 7)
    // that the picture, at half the size, has not.
    QImage finer = flat(QSize(40, 20), Qt::red);
    for (int y = 4; y < 8; ++y)
        for (int x = 4; x < 8; ++x)
            finer.setPixel(x, y, QColor(Qt::blue).rgb());
    const QByteArray twin = encode(finer, "png");
    QTest::addRow("ratio 1 keeps the picture") << "cat.png"
                                               << "cat@2x.png" << twin << 1.0 << false;
    QTest::addRow("ratio 2 takes the twin") << "cat.png"
                                            << "cat@2x.png" << twin << 2.0 << true;
    QTest::addRow("ratio 1.5 takes the twin") << "cat.png"
                                              << "cat@2x.png" << twin << 1.5 << true;
    QTest::addRow("twin in a subfolder") << "farm/cow.png"
                                         << "farm/cow@2x.png" << twin << 2.0 << true;
    QTest::addRow("twin of a name without suffix") << "cow"
                                                   << "cow@2x" << twin << 2.0 << true;
    QTest::addRow("a parent's picture without a twin") << "cat.png" << QString() << QByteArray() << 2.0 << false;
    QTest::addRow("twin not twice the size")
        << "cat.png"
        << "cat@2x.png" << encode(flat(QSize(30, 15), Qt::red), "png") << 2.0 << false;
    QTest::addRow("twin no picture") << "cat.png"
                                     << "cat@2x.png" << QByteArray("not a picture") << 2.0 << false;
    // A parent's own picture put in place of a shipped one, whose twin is still beside it.
    QTest::addRow("twin of another picture")
        << "cat.png"
        << "cat@2x.png" << encode(flat(QSize(40, 20), Qt::blue), "png") << 2.0 << false;
}

// Above ratio 1 a picture's twin takes its place at the same logical size; the picture itself
// shows wherever the twin is missing or unusable, and always at ratio 1.
void PictureTest::denserScreensTakeTheTwin()
{
    QFETCH(QString, name);
    QFETCH(QString, twinName);
    QFETCH(QByteArray, twinBytes);
    QFETCH(qreal, ratio);
    QFETCH(bool, twinShown);
    QTemporaryDir root;
    QVERIFY(ContentFixture::writeFile(root.path(), "pics/" + name, encode(flat(QSize(20, 10), Qt::red), "png")));
    if (!twinBytes.isEmpty())
        QVERIFY(ContentFixture::writeFile(root.path(), "pics/" + twinName, twinBytes));

    const QImage image = PictureLoader::loadForScreen(root.path(), name, ratio);
    QCOMPARE(image.deviceIndependentSize(), QSizeF(20, 10));
    QCOMPARE(image.size(), twinShown ? QSize(40, 20) : QSize(20, 10));
    QCOMPARE(image.devicePixelRatio(), twinShown ? 2.0 : 1.0);
    QCOMPARE(QColor(image.pixel(5, 5)), QColor(twinShown ? Qt::blue : Qt::red));
}

void PictureTest::aTwinNeverHidesAMissingPicture()
{
    QTemporaryDir root;
    QVERIFY(ContentFixture::writeFile(root.path(), "pics/cat@2x.png", encode(flat(QSize(40, 20), Qt::blue), "png")));
    try {
        PictureLoader::loadForScreen(root.path(), "cat.png", 2.0);
        QFAIL("a missing picture loaded");
    } catch (const ProgramError &e) {
        QCOMPARE(e.kind(), ProgramError::Kind::FileNotFound);
        QVERIFY2(e.message().contains(root.path() + "/pics/cat.png"), qPrintable(e.message()));
    }
}

void PictureTest::boxDrawsATwinInThePicturesPlace_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("twin");
    QTest::addRow("twin at ratio 2: pixel for pixel") << 2.0 << true;
    QTest::addRow("twin at ratio 1.5: smoothly scaled") << 1.5 << true;
    QTest::addRow("picture without a twin at ratio 2: enlarged, never smoothed") << 2.0 << false;
}

// The picture's place and logical size stay those of ratio 1: from the inside's top-left, 40 x 30
// pixels, the rest of the box its own background.
void PictureTest::boxDrawsATwinInThePicturesPlace()
{
    QFETCH(qreal, ratio);
    QFETCH(bool, twin);
    const QSize logical(40, 30);
    QPixmap picture = QPixmap::fromImage(checkerboard(twin ? logical * 2 : logical));
    if (twin)
        picture.setDevicePixelRatio(2.0);
    PictureBox box;
    box.resize(137, 137);
    box.setPicture(picture);
    const QImage shot = paintedAt(box, ratio);
    const QRect inside(box.contentsRect().topLeft() * ratio, logical * ratio);
    const QPoint beyond = inside.bottomRight() + QPoint(3, 3);
    QVERIFY2(shot.pixel(beyond) == shot.pixel(QPoint(inside.right() + 3, inside.top() + 3))
                 && !(shot.pixel(beyond) == qRgb(0, 0, 0) || shot.pixel(beyond) == qRgb(255, 255, 255)),
             "the picture reaches beyond its logical size");

    int grey = 0;
    for (int y = inside.top() + 2; y < inside.bottom() - 2; ++y)
        for (int x = inside.left() + 2; x < inside.right() - 2; ++x)
            grey += isGrey(shot.pixel(x, y)) ? 1 : 0;
    if (twin && ratio == 2.0) {
        // Every device pixel is the twin's own.
        for (int y = 0; y < inside.height(); ++y)
            for (int x = 0; x < inside.width(); ++x)
                QVERIFY2(shot.pixel(inside.topLeft() + QPoint(x, y)) == picture.toImage().pixel(x, y),
                         qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
    } else if (twin) {
        QVERIFY2(grey > inside.width() * inside.height() / 2, qPrintable(QStringLiteral("%1 grey pixels").arg(grey)));
    } else {
        QCOMPARE(grey, 0);
        // Each pixel of the picture is a 2 x 2 block.
        QCOMPARE(shot.pixel(inside.topLeft()), shot.pixel(inside.topLeft() + QPoint(1, 1)));
        QVERIFY(shot.pixel(inside.topLeft()) != shot.pixel(inside.topLeft() + QPoint(2, 0)));
    }
}

void PictureTest::everyPngTypeLoadsAndScales_data()
{
    PngTypes::addRows();
}

// Whatever a PNG stores its pixels as (the shipped twins are palette pictures), the picture and
// its twin load, and scale smoothly to any size a window or the parent's tool asks for: Qt's
// own smooth scaling of a palette picture crashed at sizes between a half and twice.
void PictureTest::everyPngTypeLoadsAndScales()
{
    QFETCH(int, row);
    const PngTypes::Kind kind = PngTypes::kinds()[row];
    QTemporaryDir root;
    QVERIFY(ContentFixture::writeFile(root.path(), "pics/cat.png", PngTypes::bytes(kind, 133, 133)));
    QVERIFY(ContentFixture::writeFile(root.path(), "pics/cat@2x.png", PngTypes::bytes(kind, 266, 266)));

    const QImage twin = PictureLoader::loadForScreen(root.path(), "cat.png", 2.0);
    QCOMPARE(twin.size(), QSize(266, 266));
    QCOMPARE(twin.devicePixelRatio(), 2.0);
    for (const QImage &image : {PictureLoader::load(root.path() + "/pics/cat.png"), twin}) {
        QVERIFY2(image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32_Premultiplied,
                 qPrintable(QString::number(image.format())));
        QVERIFY(PngTypes::halvesRight(kind, image.pixel(10, 60), image.pixel(image.width() - 10, 60)));
        for (const int side : {60, 133, 200, 300, 500}) {
            const QImage scaled = image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            QCOMPARE(scaled.size(), QSize(side, side));
            QVERIFY2(PngTypes::halvesRight(kind, scaled.pixel(side / 10, side / 2),
                                           scaled.pixel(side - side / 10, side / 2)),
                     qPrintable(QStringLiteral("scaled to %1").arg(side)));
        }
    }
}
