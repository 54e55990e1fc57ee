#include "ContentFolder.h"
#include "E2eTest.h"
#include "Places.h"
#include "ScreenText.h"
#include "Session.h"
#include "Wait.h"

#include <QColor>
#include <QTest>

#include <cmath>

namespace {

// The WCAG contrast of two colours, 1 to 21.
double contrast(QRgb a, QRgb b)
{
    const auto luminance = [](QRgb c) {
        const auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Whether every pixel of the letters is cut off from the background by pixels that stand out
// from it at least `least` : 1: spreading from the background through pixels that do not, the
// letters' own colour is never reached.
bool edgedAllRound(const QImage &shot, QRgb background, QRgb letters, double least, QString *why)
{
    const int w = shot.width();
    const int h = shot.height();
    std::vector<char> reached(std::size_t(w * h), 0);
    std::vector<QPoint> todo;
    for (int x = 0; x < w; ++x)
        for (int y : {0, h - 1})
            todo.push_back({x, y});
    for (int y = 0; y < h; ++y)
        for (int x : {0, w - 1})
            todo.push_back({x, y});
    int lettersSeen = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            lettersSeen += (shot.pixel(x, y) & 0xffffff) == (letters & 0xffffff);
    if (lettersSeen < 20) {
        *why = QStringLiteral("only %1 pixels of the letters' colour").arg(lettersSeen);
        return false;
    }
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        if (p.x() < 0 || p.y() < 0 || p.x() >= w || p.y() >= h || reached[std::size_t(p.y() * w + p.x())])
            continue;
        const QRgb pixel = shot.pixel(p);
        if (contrast(pixel, background) >= least)
            continue;
        reached[std::size_t(p.y() * w + p.x())] = 1;
        if ((pixel & 0xffffff) == (letters & 0xffffff)) {
            *why = QStringLiteral("the letters meet the background at %1,%2").arg(p.x()).arg(p.y());
            return false;
        }
        todo.insert(todo.end(), {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
    }
    return true;
}

} // namespace

// What a child reads and sees, measured on the screen: the category names stand out from the
// menu's grey, and the Sound switch's caption reads when it is pressed in.
class ReadabilityTest : public E2eTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(setUp(&error), qPrintable(error));
    }

    // Each name keeps its colour, edged all round at least 3 : 1 against the grey.
    void categoryNamesStandOut()
    {
        Session &s = *m_session;
        QString error;
        QVERIFY2(s.launch(*m_content, &error), qPrintable(error));
        const DesktopWindow menu = s.openMenu(&error);
        QVERIFY2(!menu.isNull() && s.waitIdle(menu), qPrintable(error));
        const QRgb grey = s.colourAt(menu, QPoint(4, 4));
        const struct
        {
            const char *name;
            QRgb colour;
            QRect place;
        } names[] = {{"Foods", qRgb(0xFF, 0x00, 0x00), {112, 104, 89, 33}},
                     {"Kitchen", qRgb(0x00, 0xFF, 0x00), {112, 192, 97, 33}},
                     {"Around the House", qRgb(0x80, 0x00, 0x80), {112, 272, 225, 33}},
                     {"Clothing", qRgb(0x00, 0xFF, 0xFF), {112, 360, 113, 33}},
                     {"Animals", qRgb(0xFF, 0x80, 0x00), {112, 440, 97, 33}}};
        for (const auto &name : names) {
            // With a pixel of the grey around it.
            const QImage shot = s.grab(menu, name.place.adjusted(-2, -2, 2, 2));
            QString why;
            QVERIFY2(edgedAllRound(shot, grey, name.colour, 3.0, &why),
                     qPrintable(name.name + QStringLiteral(": ") + why));
        }
        s.endProgram();
    }

    // Pressed in (the sound on, as Learn opens) and out, the caption is read whole.
    void soundSwitchReads()
    {
        if (!ScreenText::available())
            QSKIP("tesseract is not installed");
        Session &s = *m_session;
        QString error;
        QVERIFY2(s.launch(*m_content, &error), qPrintable(error));
        const DesktopWindow menu = s.openMenu(&error);
        QVERIFY2(!menu.isNull(), qPrintable(error));
        s.pressKey("Return");
        const DesktopWindow learn = s.waitSettled(Screen::Learn);
        QVERIFY2(!learn.isNull() && s.waitIdle(learn), qPrintable(s.describeWindows()));
        for (const char *state : {"pressed in", "out"}) {
            // Magnified, as reading small print needs.
            const QImage face = s.grab(learn, Places::learnSound)
                                    .scaled(Places::learnSound.size() * 4, Qt::IgnoreAspectRatio,
                                            Qt::SmoothTransformation);
            const QString text = ScreenText::read(face, &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QVERIFY2(ScreenText::shows(text, QStringLiteral("Sound On/Off")),
                     qPrintable(QStringLiteral("%1, it reads \"%2\"").arg(state, text.simplified())));
            s.pressKey("s");
            QVERIFY(s.waitIdle(learn));
        }
        s.endProgram();
    }
};

QTEST_GUILESS_MAIN(ReadabilityTest)
#include "ReadabilityTest.moc"
