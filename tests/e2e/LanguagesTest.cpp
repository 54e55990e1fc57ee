#include "ContentFolder.h"
#include "E2eTest.h"
#include "Places.h"
#include "ScreenText.h"
#include "Session.h"
#include "Wait.h"

#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

enum Language { English, German };

// What the windows say in English and in German (translations/tessary_de.ts), where they say it.
// The comparison drops the ü of "Zum Menü" as it drops punctuation. Learn's "<< Zurück" is not
// among them: tesseract's English model reads its small ü as "ni", "ii" or worse, and the r
// beside it with it; its name on the accessibility bus is read instead.
struct ShownCaption
{
    const char *window; // its English title
    const char *control;
    QRect place;
    const char *says[2];
};

const ShownCaption captions[] = {
    {"Tessary", "the title", Places::menuTitle, {"Categories:", "Kategorien:"}},
    {"Tessary", "Learn Foods", Places::menuLearn(1), {"Learn", "Lernen"}},
    {"Tessary", "Match Game Foods", Places::menuMatch(1), {"Match Game", "Suchspiel"}},
    {"Tessary", "Exit", Places::menuExit, {"Exit", "Ende"}},
    {"Learn", "Exit", Places::learnExit, {"Exit to Main Menu", "Zum Menü"}},
    {"Learn", "Next", Places::learnNext, {"Next >>", "Weiter >>"}},
    {"Match",
     "the hint",
     Places::matchHint,
     {"Match the word by clicking its picture!", "Klick auf das passende Bild!"}},
    {"Match", "Exit", Places::matchExit, {"Exit to Main Menu", "Zum Menü"}},
};

// The windows' titles, which the window list shows.
const char *const learnTitle[2] = {"Learn", "Lernen"};
const char *const matchTitle[2] = {"Match", "Suchspiel"};
// What Learn's Back and Next are called on the accessibility bus.
const char *const backName[2] = {"Back", "Zurück"};
const char *const nextName[2] = {"Next", "Weiter"};

// The word under the first picture of Foods: its two characters look nothing alike, while a font
// that lacks them draws both as the same empty box.
const QString chineseWord = QStringLiteral("苹果");

bool isWhite(QRgb pixel)
{
    return qGray(pixel) >= 224;
}

bool isInk(QRgb pixel)
{
    return qGray(pixel) < 128;
}

// The shot's letters dark on white, whatever their colours and the background's (the top-left
// pixel): the yellow hint on the grey reads no worse than black on white.
QImage lettersOnWhite(const QImage &shot)
{
    const QRgb background = shot.pixel(0, 0);
    QImage out(shot.size(), QImage::Format_RGB32);
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb p = shot.pixel(x, y);
            const int away = std::max({std::abs(qRed(p) - qRed(background)), std::abs(qGreen(p) - qGreen(background)),
                                       std::abs(qBlue(p) - qBlue(background))});
            const int v = 255 - std::min(255, away * 2);
            out.setPixel(x, y, qRgb(v, v, v));
        }
    return out;
}

// The smallest rectangle holding every pixel of the area that passes `test`; empty when none does.
template <typename Test>
QRect inkBox(const QImage &image, const QRect &area, Test test)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// A glyph's ink on a grid of `cells` x `cells`, each cell inked when a fifth of it is: the shape,
// whatever its size and place.
QList<bool> shapeOf(const QImage &image, const QRect &glyph, int cells)
{
    QList<bool> shape;
    for (int row = 0; row < cells; ++row)
        for (int column = 0; column < cells; ++column) {
            const int x0 = glyph.left() + glyph.width() * column / cells;
            const int x1 = glyph.left() + glyph.width() * (column + 1) / cells;
            const int y0 = glyph.top() + glyph.height() * row / cells;
            const int y1 = glyph.top() + glyph.height() * (row + 1) / cells;
            int inked = 0, all = 0;
            for (int y = y0; y < std::max(y1, y0 + 1); ++y)
                for (int x = x0; x < std::max(x1, x0 + 1); ++x) {
                    ++all;
                    inked += isInk(image.pixel(x, y));
                }
            shape << (inked * 5 >= all);
        }
    return shape;
}

} // namespace

// The program speaks the desktop's language (LANGUAGE in its environment), as a child meets it:
// the captions it draws read German on the screen with LANGUAGE=de and English with en; in
// Arabic its Learn window is mirrored, Next on the left; and a Chinese word of the catalogue is
// drawn whole, in a font that has it, in the label under its picture.
class LanguagesTest : public E2eTest
{
    Q_OBJECT

private:
    // The program started in the language `LANGUAGE` names, on to its menu by a key (a mouse
    // would have to know the splash's side); the menu, or none.
    DesktopWindow menuIn(const QString &language)
    {
        Session &s = *m_session;
        QString error;
        s.setProgramEnvironment(QStringLiteral("LANGUAGE"), language);
        if (!s.launch(*m_content, &error)) {
            qWarning("%s", qPrintable(error));
            return {};
        }
        const DesktopWindow splash = s.waitFor(Screen::Splash);
        if (splash.isNull() || !s.waitIdle(splash))
            return {};
        s.pressKey("Return");
        const DesktopWindow menu = s.waitSettled(Screen::Menu);
        if (menu.isNull() || !s.waitGone(Screen::Splash) || !s.waitIdle(menu)) {
            qWarning("no menu: %s", qPrintable(s.describeWindows()));
            return {};
        }
        return menu;
    }

    // The window of that title once it has settled, or none.
    DesktopWindow titled(const QString &title)
    {
        const DesktopWindow window = m_session->waitSettled([&] { return windowNamed(title); });
        if (window.isNull() || !m_session->waitIdle(window))
            return {};
        return window;
    }

    // From the menu, Learn Foods as it opens, on its first word; or none.
    DesktopWindow learnFromMenu(const QString &title)
    {
        Session &s = *m_session;
        // The menu opens on Learn Foods, wherever the language puts it.
        s.pressKey("Return");
        const DesktopWindow learn = titled(title);
        if (learn.isNull()
            || !waitUntil([&] { return s.itemShown(learn, Places::learnPicture, 1) == 1; }, Session::patience)) {
            qWarning("no Learn window \"%s\" on its first word: %s", qPrintable(title),
                     qPrintable(s.describeWindows()));
            return {};
        }
        return learn;
    }

    // What a control's caption reads on the screen: its face inside the bevel.
    QString readCaption(const DesktopWindow &window, const QRect &place, QString *error)
    {
        const QImage face = lettersOnWhite(m_session->grab(window, place.adjusted(2, 2, -2, -2)));
        return ScreenText::read(face, error, ScreenText::Layout::Caption);
    }

    // Every caption of the window read from the screen says what it says in `language`, and
    // not what it says in the other.
    void checkCaptions(const DesktopWindow &window, const char *englishTitle, Language language)
    {
        const Language other = language == English ? German : English;
        for (const ShownCaption &caption : captions) {
            if (qstrcmp(caption.window, englishTitle) != 0)
                continue;
            QString error;
            const QString text = readCaption(window, caption.place, &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            const QString where =
                QStringLiteral("%1's %2 reads \"%3\"").arg(window.name, caption.control, text.simplified());
            QVERIFY2(ScreenText::shows(text, QString::fromUtf8(caption.says[language])),
                     qPrintable(where + QStringLiteral(", not \"%1\"").arg(QString::fromUtf8(caption.says[language]))));
            QVERIFY2(!ScreenText::shows(text, QString::fromUtf8(caption.says[other])), qPrintable(where));
        }
    }

private slots:
    void initTestCase()
    {
        if (!ScreenText::available())
            QSKIP("tesseract is not installed");
        QString error;
        QVERIFY2(
            setUp(&error, {3, 3, 3, 3, 3}, [](ContentFolder &content) { content.category(1)[0].word = chineseWord; }),
            qPrintable(error));
        QVERIFY2(m_bus.start(*m_session, &error), qPrintable(error));
    }

    // The menu, Learn and the Match Game say on the screen what they say in the language of
    // the desktop, their titles too.
    void captionsInTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("language");
        QTest::addRow("English") << "en" << int(English);
        QTest::addRow("German") << "de" << int(German);
    }

    void captionsInTheLanguage()
    {
        QFETCH(QString, code);
        QFETCH(int, language);
        const Language speaks = Language(language);
        Session &s = *m_session;
        const DesktopWindow menu = menuIn(code);
        QVERIFY(!menu.isNull());
        s.snapshot(QStringLiteral("languages-menu-") + code);
        checkCaptions(menu, "Tessary", speaks);
        if (QTest::currentTestFailed())
            return;

        const DesktopWindow learn = learnFromMenu(QString::fromUtf8(learnTitle[speaks]));
        QVERIFY(!learn.isNull());
        s.snapshot(QStringLiteral("languages-learn-") + code);
        checkCaptions(learn, "Learn", speaks);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(placeOf(learn, QString::fromUtf8(backName[speaks]), QStringLiteral("push button")), Places::learnBack);
        QCOMPARE(placeOf(learn, QString::fromUtf8(nextName[speaks]), QStringLiteral("push button")), Places::learnNext);

        s.pressKey("Escape");
        const DesktopWindow back = s.waitSettled(Screen::Menu);
        QVERIFY2(!back.isNull(), qPrintable(s.describeWindows()));
        s.click(back, Places::menuMatch(1));
        const DesktopWindow match = titled(QString::fromUtf8(matchTitle[speaks]));
        QVERIFY2(!match.isNull(), qPrintable(s.describeWindows()));
        s.snapshot(QStringLiteral("languages-match-") + code);
        checkCaptions(match, "Match", speaks);
        s.endProgram();
    }

    // In Arabic, written from right to left, Next is on the left of Back and steps on; in
    // English it is on the right.
    void backAndNextSides_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("back");
        QTest::addColumn<bool>("nextOnTheLeft");
        QTest::addRow("English") << "en"
                                 << "Learn"
                                 << "Next"
                                 << "Back" << false;
        QTest::addRow("Arabic") << "ar" << QStringLiteral("تعلّم") << QStringLiteral("التالي")
                                << QStringLiteral("السابق") << true;
    }

    void backAndNextSides()
    {
        QFETCH(QString, code);
        QFETCH(QString, title);
        QFETCH(QString, next);
        QFETCH(QString, back);
        QFETCH(bool, nextOnTheLeft);
        Session &s = *m_session;
        const DesktopWindow menu = menuIn(code);
        QVERIFY(!menu.isNull());
        const DesktopWindow learn = learnFromMenu(title);
        QVERIFY(!learn.isNull());
        s.snapshot(QStringLiteral("languages-sides-") + code);

        const QRect nextPlace = placeOf(learn, next, QStringLiteral("push button"));
        const QRect backPlace = placeOf(learn, back, QStringLiteral("push button"));
        QVERIFY(!nextPlace.isEmpty() && !backPlace.isEmpty());
        const QString places = QStringLiteral("Next at x %1, Back at x %2").arg(nextPlace.x()).arg(backPlace.x());
        QVERIFY2(nextPlace.center().y() == backPlace.center().y(), qPrintable(places));
        QVERIFY2((nextPlace.right() < backPlace.left()) == nextOnTheLeft, qPrintable(places));
        QVERIFY2((backPlace.right() < nextPlace.left()) == !nextOnTheLeft, qPrintable(places));

        // What shows there is what the names say: a click on Next steps on, on Back back.
        s.click(learn, nextPlace);
        QVERIFY2(waitUntil([&] { return s.itemShown(learn, Places::learnPicture, 1) == 2; }, Session::patience),
                 qPrintable(places + QStringLiteral(": a click on Next did not show the second word")));
        QVERIFY(s.waitIdle(learn));
        s.click(learn, backPlace);
        QVERIFY2(waitUntil([&] { return s.itemShown(learn, Places::learnPicture, 1) == 1; }, Session::patience),
                 qPrintable(places + QStringLiteral(": a click on Back did not show the first word again")));
        s.endProgram();
    }

    // The Chinese word shows whole in the white label under its picture: ink there is, none on
    // the label's edges (where a word cut by them would reach), and the two characters drawn
    // differently, each with ink in its middle, as no empty box of a missing glyph has.
    void chineseWordShowsWhole()
    {
        Session &s = *m_session;
        const DesktopWindow menu = menuIn(QStringLiteral("en"));
        QVERIFY(!menu.isNull());
        const DesktopWindow learn = learnFromMenu(QStringLiteral("Learn"));
        QVERIFY(!learn.isNull());
        s.snapshot(QStringLiteral("languages-chinese"));

        // The label with a pixel of the window around it, which is not white: the label is where
        // it is measured to be, and its edges are its own.
        const QRect around = Places::learnWord.adjusted(-1, -1, 1, 1);
        const QImage shot = s.grab(learn, around);
        const QRect label = QRect(QPoint(1, 1), Places::learnWord.size());
        for (int x = 0; x < shot.width(); ++x)
            QVERIFY2(!isWhite(shot.pixel(x, 0)) && !isWhite(shot.pixel(x, shot.height() - 1)),
                     qPrintable(QStringLiteral("white beyond the label, at x %1").arg(x)));
        for (int y = 0; y < shot.height(); ++y)
            QVERIFY2(!isWhite(shot.pixel(0, y)) && !isWhite(shot.pixel(shot.width() - 1, y)),
                     qPrintable(QStringLiteral("white beyond the label, at y %1").arg(y)));

        const QRect drawn = inkBox(shot, label, [](QRgb p) { return !isWhite(p); });
        QVERIFY2(!drawn.isEmpty(), "nothing is drawn in the label");
        const QString box = QStringLiteral("the word's ink at %1,%2 %3 x %4 in the label's %5 x %6")
                                .arg(drawn.x() - 1)
                                .arg(drawn.y() - 1)
                                .arg(drawn.width())
                                .arg(drawn.height())
                                .arg(label.width())
                                .arg(label.height());
        QVERIFY2(label.adjusted(1, 1, -1, -1).contains(drawn), qPrintable(box + QStringLiteral(": cut by its edge")));
        // Two characters as wide as high each, at a size a child reads.
        QVERIFY2(drawn.height() >= 24 && drawn.width() >= drawn.height() * 3 / 2, qPrintable(box));

        const int middle = drawn.left() + drawn.width() / 2;
        const QRect first = inkBox(shot, QRect(drawn.topLeft(), QPoint(middle - 1, drawn.bottom())), isInk);
        const QRect second = inkBox(shot, QRect(QPoint(middle, drawn.top()), drawn.bottomRight()), isInk);
        QVERIFY2(!first.isEmpty() && !second.isEmpty(), qPrintable(box));
        for (const QRect &glyph : {first, second}) {
            const QRect core(glyph.left() + glyph.width() / 3, glyph.top() + glyph.height() / 3, glyph.width() / 3,
                             glyph.height() / 3);
            QVERIFY2(!inkBox(shot, core, isInk).isEmpty(),
                     qPrintable(box + QStringLiteral(": a character hollow in its middle, as a missing glyph's box")));
        }
        constexpr int cells = 8;
        const QList<bool> a = shapeOf(shot, first, cells);
        const QList<bool> b = shapeOf(shot, second, cells);
        int differ = 0;
        for (int i = 0; i < cells * cells; ++i)
            differ += a[i] != b[i];
        QVERIFY2(differ >= cells * cells / 8,
                 qPrintable(box
                            + QStringLiteral(": the two characters drawn alike (%1 of %2 cells differ)")
                                  .arg(differ)
                                  .arg(cells * cells)));
        s.endProgram();
    }
};

QTEST_GUILESS_MAIN(LanguagesTest)
#include "LanguagesTest.moc"
