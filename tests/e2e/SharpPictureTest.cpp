#include "ContentFolder.h"
#include "Places.h"
#include "Session.h"

#include <QDir>
#include <QImage>
#include <QTest>

#include <cmath>

// On a screen Qt scales (QT_SCALE_FACTOR, as a desktop at 150 % or 200 % sets it) the Learn
// window shows a picture's twin "name@2x.png" in the picture's place and at its size: pixel
// for pixel at 2, smoothly scaled at 1.5. A picture without a twin is shown as always, and at
// scale 1 the twin is never used. A twin that shows another picture (a parent's own picture
// put in place of a shipped one, the old twin left beside it) is never used either.
class SharpPictureTest : public QObject
{
    Q_OBJECT

private:
    static constexpr int category = 5;

    // Two colours by turns: a screen shows them pixel for pixel, or as the one between them,
    // which is the colour of the picture the twin belongs to.
    static constexpr QRgb checkerA = qRgb(255, 64, 0);
    static constexpr QRgb checkerB = qRgb(0, 64, 255);
    static QColor checkerMean() { return QColor(128, 64, 128); }

    static QImage checkerboard(QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, (x + y) % 2 ? checkerA : checkerB);
        return image;
    }

    static bool isChecker(QRgb p) { return p == checkerA || p == checkerB; }

private slots:
    void twinTakesThePicturesPlace_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("withTwin");
        QTest::addColumn<bool>("twinOfAnother"); // the picture replaced, its old twin beside it
        QTest::addRow("scale 2, twin: pixel for pixel") << 2.0 << true << false;
        QTest::addRow("scale 1.5, twin: smoothly scaled") << 1.5 << true << false;
        QTest::addRow("scale 2, a parent's picture without a twin") << 2.0 << false << false;
        QTest::addRow("scale 2, a parent's picture over a shipped one") << 2.0 << true << true;
        QTest::addRow("scale 1, twin unused") << 1.0 << true << false;
    }

    void twinTakesThePicturesPlace()
    {
        QFETCH(double, scale);
        QFETCH(bool, withTwin);
        QFETCH(bool, twinOfAnother);
        Session s(QSize(1600, 1200));
        QString error;
        QVERIFY2(s.start(&error), qPrintable(error));
        s.setProgramEnvironment(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));

        ContentFolder content(s.scratch() + QStringLiteral("/content"));
        content.fill({3, 3, 3, 3, 3});
        QVERIFY2(content.write(&error), qPrintable(error));
        // The first animal's picture is a flat 133-pixel square; its twin a fine checkerboard of
        // twice the size whose colours, mixed, are the picture's, or (another picture's twin)
        // are not.
        const ContentFolder::Item &first = content.item(category, 1);
        const QColor colour = withTwin && !twinOfAnother ? checkerMean() : first.colour;
        QImage picture(133, 133, QImage::Format_RGB32);
        picture.fill(colour);
        QVERIFY(picture.save(content.path() + QStringLiteral("/pics/") + first.picture, "PNG"));
        if (withTwin) {
            QString twin = first.picture;
            twin.insert(twin.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
            QVERIFY(checkerboard(QSize(266, 266)).save(content.path() + QStringLiteral("/pics/") + twin, "PNG"));
        }
        QVERIFY2(s.launch(content, &error), qPrintable(error));

        const auto scaled = [scale](const QRect &r) {
            return QRect(QPoint(int(std::lround(r.x() * scale)), int(std::lround(r.y() * scale))),
                         QSize(int(std::lround(r.width() * scale)), int(std::lround(r.height() * scale))));
        };
        // The menu, told by its title and its size on this screen; the splash gives way to it.
        const QSize menuSize(int(std::lround(Places::menuSize.width() * scale)),
                             int(std::lround(Places::menuSize.height() * scale)));
        const DesktopWindow menu = s.waitSettled([&] {
            for (const DesktopWindow &w : s.desktop().windows())
                if (w.name == QLatin1String("Tessary") && !w.dialog && w.client.size() == menuSize)
                    return w;
            return DesktopWindow{};
        });
        QVERIFY2(!menu.isNull(), qPrintable(s.describeWindows()));
        s.click(menu, scaled(Places::menuLearn(category)));
        const DesktopWindow learn = s.waitSettled(Screen::Learn);
        QVERIFY2(!learn.isNull(), qPrintable(s.describeWindows()));
        QVERIFY(s.waitIdle(learn));
        s.snapshot(QStringLiteral("sharp-picture-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));

        // The picture fills the box's inside, 133 pixels at this scale, from its top-left.
        const QRect box = scaled(Places::learnPicture);
        const int border = int(std::lround(2 * scale));
        const QRect inside(box.topLeft() + QPoint(border, border), QSize(int(133 * scale), int(133 * scale)));
        const QImage shown = s.desktop().grab(inside.translated(learn.client.topLeft()));
        QCOMPARE(shown.size(), inside.size());
        int checker = 0, flat = 0, total = 0;
        for (int y = 2; y < shown.height() - 2; ++y)
            for (int x = 2; x < shown.width() - 2; ++x) {
                const QRgb p = shown.pixel(x, y);
                ++total;
                checker += isChecker(p) ? 1 : 0;
                flat += ContentFolder::sameColour(p, colour) ? 1 : 0;
            }
        if (!withTwin || twinOfAnother || scale == 1.0) {
            QVERIFY2(flat == total,
                     qPrintable(QStringLiteral("%1 of %2 pixels are the picture's colour").arg(flat).arg(total)));
        } else if (scale == 2.0) {
            // The twin's own pixels: its two colours by turns, each next to the other.
            QVERIFY2(checker == total,
                     qPrintable(QStringLiteral("%1 of %2 pixels the twin's").arg(checker).arg(total)));
            QVERIFY(shown.pixel(10, 10) != shown.pixel(11, 10) && shown.pixel(10, 10) != shown.pixel(10, 11));
        } else {
            // 266 pixels drawn into 199: smoothed towards their mix, never blocks of the twin's pixels.
            QVERIFY2(checker < total / 4,
                     qPrintable(QStringLiteral("%1 of %2 pixels the twin's").arg(checker).arg(total)));
        }
        // Beyond the picture's size, the box's own border: the picture is not drawn larger.
        const QPoint outside = learn.client.topLeft() + inside.bottomRight() + QPoint(border + 2, border + 2);
        const QRgb beyond = s.desktop().pixel(outside);
        QVERIFY(!isChecker(beyond));
        QVERIFY(!ContentFolder::sameColour(beyond, colour));
    }
};

QTEST_GUILESS_MAIN(SharpPictureTest)
#include "SharpPictureTest.moc"
