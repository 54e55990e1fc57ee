#include "app/Windows.h"
#include "app/MenuWindow.h"
#include "app/SplashWindow.h"
#include "catalog/Catalog.h"
#include "core/Version.h"
#include "widgets/Appearance.h"
#include "widgets/PictureBox.h"
#include "widgets/WindowRunner.h"
#include "widgets/WordLabel.h"
#include "learn/LearnWindow.h"
#include "match/MatchWindow.h"
#include "rules/WindowFacts.h"
#include "rules/WordFit.h"
#include "support/ProgramFixture.h"
#include "support/RecordingPlayer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace {

Window &window(Windows &windows, const QString &name)
{
    if (name == QLatin1String("splash"))
        return windows.splash();
    if (name == QLatin1String("menu"))
        return windows.menu();
    if (name == QLatin1String("learn"))
        return windows.learn();
    return windows.match();
}

// What a control must look like: its place in its parent, in pixels, its font and colours.
struct Expected
{
    enum Kind { Label, Button, Picture, Frame };
    QString name;
    Kind kind;
    QRect place;
    QString caption = {};
    QString family = QStringLiteral("Liberation Sans Narrow");
    int pixelSize = 11;
    bool bold = false;
    QColor back = {}; // invalid: not checked
    QColor text = {}; // invalid: not checked
    bool transparent = false;
    bool centred = false;
    bool autoSize = false; // only its corner is fixed; it is as wide as its text
};

const QColor grey(0x80, 0x80, 0x80);

QList<Expected> expectedControls(const QString &window)
{
    using E = Expected;
    const QString sans = QStringLiteral("Liberation Sans");
    if (window == QLatin1String("splash"))
        return {
            {.name = "frame", .kind = E::Frame, .place = {8, 8, 481, 273}, .back = grey},
            {.name = "title",
             .kind = E::Label,
             .place = {112, 24, 234, 37},
             .caption = "Tessary",
             .pixelSize = 32,
             .bold = true,
             .text = QColor(0x00, 0x00, 0xC0),
             .transparent = true,
             .autoSize = true},
            {.name = "version",
             .kind = E::Label,
             .place = {136, 64, 225, 17},
             .caption = SplashWindow::versionLine(),
             .transparent = true},
            {.name = "picture1", .kind = E::Picture, .place = {8, 120, 137, 137}},
            {.name = "picture3", .kind = E::Picture, .place = {168, 120, 137, 137}},
            {.name = "picture2", .kind = E::Picture, .place = {328, 120, 137, 137}},
            {.name = "begin", .kind = E::Button, .place = {424, 16, 49, 25}, .caption = "Begin"},
        };
    if (window == QLatin1String("menu")) {
        QList<Expected> controls = {
            {.name = "title",
             .kind = E::Label,
             .place = {24, 16, 169, 41},
             .caption = "Categories:",
             .pixelSize = 32,
             .back = grey,
             .text = QColor(0x00, 0x00, 0xFF)},
            {.name = "exit", .kind = E::Button, .place = {560, 24, 73, 33}, .caption = "Exit"},
        };
        const struct
        {
            int pictureTop, nameTop, nameWidth, buttonTop;
            QColor colour;
        } rows[] = {
            {80, 104, 89, 96, QColor(0xFF, 0x00, 0x00)},    {168, 192, 97, 184, QColor(0x00, 0xFF, 0x00)},
            {256, 272, 225, 264, QColor(0x80, 0x00, 0x80)}, {336, 360, 113, 352, QColor(0x00, 0xFF, 0xFF)},
            {416, 440, 97, 432, QColor(0xFF, 0x80, 0x00)},
        };
        for (int k = 1; k <= 5; ++k) {
            const auto &r = rows[k - 1];
            controls.append(
                {.name = QStringLiteral("picture%1").arg(k), .kind = E::Picture, .place = {24, r.pictureTop, 73, 73}});
            controls.append({.name = QStringLiteral("name%1").arg(k),
                             .kind = E::Label,
                             .place = {112, r.nameTop, r.nameWidth, 33},
                             .caption = Catalog::categoryName(k),
                             .pixelSize = 24,
                             .bold = true,
                             .back = grey,
                             .text = r.colour});
            controls.append({.name = QStringLiteral("learn%1").arg(k),
                             .kind = E::Button,
                             .place = {360, r.buttonTop, 129, 41},
                             .caption = "Learn",
                             .pixelSize = 16,
                             .bold = true});
            controls.append({.name = QStringLiteral("match%1").arg(k),
                             .kind = E::Button,
                             .place = {504, r.buttonTop, 129, 41},
                             .caption = "Match Game",
                             .pixelSize = 16,
                             .bold = true});
        }
        return controls;
    }
    if (window == QLatin1String("learn"))
        return {
            {.name = "sound", .kind = E::Button, .place = {16, 16, 81, 33}, .caption = "&Sound On/Off"},
            {.name = "picture", .kind = E::Picture, .place = {152, 16, 137, 137}},
            {.name = "exit", .kind = E::Button, .place = {360, 16, 81, 33}, .caption = "Exit to Main Menu"},
            {.name = "back", .kind = E::Button, .place = {56, 120, 81, 33}, .caption = "<< Back"},
            {.name = "next", .kind = E::Button, .place = {304, 120, 81, 33}, .caption = "Next >>"},
            // The big word's font is the windows' shared fact: Arial's twin at 36 points.
            {.name = "word",
             .kind = E::Label,
             .place = {16, 168, 425, 49},
             .family = sans,
             .pixelSize = 48,
             .back = QColor(0xFF, 0xFF, 0xFF),
             .centred = true},
        };
    return {
        {.name = "tryCaption",
         .kind = E::Label,
         .place = {16, 16, 57, 41},
         .caption = "Try",
         .family = sans,
         .pixelSize = 27,
         .back = grey},
        {.name = "try", .kind = E::Label, .place = {72, 16, 41, 41}, .family = sans, .pixelSize = 27, .back = grey},
        {.name = "triesInAll",
         .kind = E::Label,
         .place = {112, 16, 57, 41},
         .caption = "/10",
         .family = sans,
         .pixelSize = 27,
         .back = grey},
        {.name = "scoreCaption",
         .kind = E::Label,
         .place = {272, 16, 81, 41},
         .caption = "Score:",
         .family = sans,
         .pixelSize = 27,
         .back = grey},
        {.name = "score",
         .kind = E::Label,
         .place = {360, 16, 33, 41},
         .caption = "0",
         .family = sans,
         .pixelSize = 27,
         .back = grey},
        {.name = "scoreInAll",
         .kind = E::Label,
         .place = {400, 16, 57, 41},
         .caption = "/10",
         .family = sans,
         .pixelSize = 27,
         .back = grey},
        {.name = "picture1", .kind = E::Picture, .place = {16, 64, 137, 137}},
        {.name = "picture2", .kind = E::Picture, .place = {168, 64, 137, 137}},
        {.name = "picture3", .kind = E::Picture, .place = {320, 64, 137, 137}},
        {.name = "word",
         .kind = E::Label,
         .place = {24, 216, 425, 49},
         .family = sans,
         .pixelSize = 48,
         .centred = true},
        {.name = "sound", .kind = E::Button, .place = {16, 280, 81, 33}, .caption = "&Sound On/Off"},
        {.name = "hint",
         .kind = E::Label,
         .place = {128, 288, 225, 17},
         .caption = "Match the word by clicking its picture!",
         .family = sans,
         .pixelSize = 13,
         .back = grey,
         .text = QColor(0xFF, 0xFF, 0x00)},
        {.name = "exit", .kind = E::Button, .place = {376, 280, 81, 33}, .caption = "Exit to Main Menu"},
    };
}

// The widgets that take the focus, in the order Tab visits them, starting from first.
QStringList focusOrder(QWidget *window, const QString &first)
{
    QStringList names;
    for (QWidget *w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus)
            names << w->objectName();
    }
    const qsizetype start = names.indexOf(first);
    return start < 0 ? names : names.mid(start) + names.mid(0, start);
}

int textWidth(QWidget *w, const QString &text)
{
    return w->fontMetrics().horizontalAdvance(text);
}

} // namespace

class LayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Appearance::apply(*qApp); }

    void windowsMatchTheirLayouts_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QStringList>("tabOrder");
        QTest::addColumn<QString>("opensOn"); // where the focus is when the window comes up
        // Tab goes as a reader does, row by row and left to right (the splash's pictures stand
        // first, third, second).
        QTest::addRow("splash") << "splash"
                                << "" << QSize(497, 291) << QStringList{"begin", "picture1", "picture3", "picture2"}
                                << "begin";
        // The category pictures do nothing: Tab passes them by.
        QStringList menuOrder{"exit",   "learn1", "match1", "learn2", "match2", "learn3",
                              "match3", "learn4", "match4", "learn5", "match5"};
        // The menu opens on a button a child presses, not on Exit; the Match Game on its first
        // picture, so that the first Space answers rather than leaves the game.
        QTest::addRow("menu") << "menu"
                              << "Tessary" << QSize(650, 511) << menuOrder << "learn1";
        QTest::addRow("learn") << "learn"
                               << "Learn" << QSize(458, 232) << QStringList{"sound", "picture", "exit", "back", "next"}
                               << "picture";
        QTest::addRow("match") << "match"
                               << "Match" << QSize(476, 329)
                               << QStringList{"picture1", "picture2", "picture3", "sound", "exit"} << "picture1";
    }

    void windowsMatchTheirLayouts()
    {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        QFETCH(QStringList, tabOrder);
        ProgramFixture fixture;
        RecordingPlayer &player = fixture.player;
        Window &top = ::window(fixture.windows, window);
        fixture.handle([&] { top.open(); });
        QVERIFY(fixture.fatalErrors.isEmpty());
        QCOMPARE(top.windowTitle(), caption);
        // The splash draws a one-pixel border around its grey.
        QWidget *area = window == QLatin1String("splash") ? top.childAt(1, 1) : &top;
        QCOMPARE(area->size(), client);
        QCOMPARE(area->palette().color(QPalette::Window), grey);
        // Fixed size: no resizing, no maximising.
        QCOMPARE(top.minimumSize(), top.maximumSize());
        QVERIFY(!(top.windowFlags() & Qt::WindowMaximizeButtonHint));

        for (const Expected &expected : expectedControls(window)) {
            QWidget *w = ProgramFixture::control(top, expected.name);
            if (expected.autoSize) {
                QCOMPARE(w->pos(), expected.place.topLeft());
                QVERIFY2(w->width() >= textWidth(w, expected.caption), qPrintable(expected.name));
            } else {
                QCOMPARE(w->geometry(), expected.place);
            }
            if (expected.kind == Expected::Picture) {
                auto *box = qobject_cast<PictureBox *>(w);
                QVERIFY(box);
                QCOMPARE(box->frameShadow(), QFrame::Sunken);
                QCOMPARE(box->lineWidth(), 2);
                // What the tools take a picture's room to be is what the activities' boxes have.
                if (window == QLatin1String("learn") || window == QLatin1String("match"))
                    QCOMPARE(box->contentsRect().size(), WindowFacts::pictureRoom);
                continue;
            }
            if (expected.kind == Expected::Frame) {
                QCOMPARE(w->palette().color(QPalette::Window), expected.back);
                continue;
            }
            const QFont font = w->font();
            QCOMPARE(font.family(), expected.family);
            QCOMPARE(font.pixelSize(), expected.pixelSize);
            QCOMPARE(font.bold(), expected.bold);
            if (auto *label = qobject_cast<QLabel *>(w)) {
                QCOMPARE(expected.kind, Expected::Label);
                QCOMPARE(label->focusPolicy(), Qt::NoFocus);
                if (expected.back.isValid())
                    QCOMPARE(label->palette().color(QPalette::Window), expected.back);
                if (expected.text.isValid())
                    QCOMPARE(label->palette().color(QPalette::WindowText), expected.text);
                QCOMPARE(label->autoFillBackground(), !expected.transparent);
                QCOMPARE(bool(label->alignment() & Qt::AlignHCenter), expected.centred);
                if (!expected.caption.isEmpty())
                    QCOMPARE(label->text(), expected.caption);
                // Every caption is fully visible at 96 dpi.
                QVERIFY2(textWidth(label, expected.caption) <= label->width(), qPrintable(expected.name));
                if (expected.name != QLatin1String("word"))
                    QVERIFY2(label->fontMetrics().height() <= label->height(), qPrintable(expected.name));
            } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
                QCOMPARE(expected.kind, Expected::Button);
                QCOMPARE(button->text(), expected.caption);
                QVERIFY(button->isEnabled() || expected.name == QLatin1String("back"));
                const int margin = 4; // the raised border, two pixels a side
                QVERIFY2(textWidth(button, expected.caption) + margin <= button->width(), qPrintable(expected.name));
            } else {
                QFAIL(qPrintable(expected.name));
            }
        }
        QCOMPARE(focusOrder(&top, tabOrder.first()), tabOrder);
        QFETCH(QString, opensOn);
        QCOMPARE(top.focusWidget() ? top.focusWidget()->objectName() : QString(), opensOn);
    }

    void layoutTextsAreReplacedBeforeShowing()
    {
        ProgramFixture fixture;
        RecordingPlayer &player = fixture.player;
        fixture.windows.match().setCategory(2);
        fixture.handle([&] { fixture.windows.match().open(); });
        QCOMPARE(ProgramFixture::control<QLabel>(fixture.windows.match(), QStringLiteral("try"))->text(),
                 QStringLiteral("1"));
        QCOMPARE(ProgramFixture::control<QLabel>(fixture.windows.match(), QStringLiteral("score"))->text(),
                 QStringLiteral("0"));
        QVERIFY(ProgramFixture::control<QLabel>(fixture.windows.match(), QStringLiteral("word"))
                    ->text()
                    .startsWith(QStringLiteral("word 2-")));
    }

    // The splash names the version the program was built as, the one --version prints.
    void splashShowsTheBuiltVersion()
    {
        ProgramFixture fixture;
        fixture.handle([&] { fixture.windows.splash().open(); });
        const QString line =
            ProgramFixture::control<QLabel>(fixture.windows.splash(), QStringLiteral("version"))->text();
        QVERIFY2(line.startsWith(QStringLiteral("Version " TESSARY_VERSION " ")), qPrintable(line));
    }

    // The big word is drawn whole: its letters, tails included, stay clear of the label's edges,
    // and a word far too wide for the layout's font is shrunk until it fits.
    void wordLabelKeepsWordsWhole_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("shrunk");
        QTest::addRow("descenders") << "jelly" << false;
        QTest::addRow("tall and deep") << "hedgehog" << false;
        QTest::addRow("long word") << "hippopotamuses and giraffes" << true;
        QTest::addRow("one long unbroken word") << "supercalifragilisticexpialidocious" << true;
    }

    void wordLabelKeepsWordsWhole()
    {
        QFETCH(QString, word);
        QFETCH(bool, shrunk);
        ProgramFixture fixture;
        RecordingPlayer &player = fixture.player;
        fixture.handle([&] { fixture.windows.learn().open(); });
        auto *label = ProgramFixture::control<WordLabel>(fixture.windows.learn(), QStringLiteral("word"));
        label->setWord(word);
        QCOMPARE(label->font().pixelSize() < 48, shrunk);
        // tessary-check fits the word with the same rule and facts, and gets the same.
        const WordFit fit = WordFit::of(word, WindowFacts::wordFont(), WindowFacts::wordLabel.width());
        QCOMPARE(label->size(), WindowFacts::wordLabel);
        QCOMPARE(fit.pixelSize, label->font().pixelSize());
        QCOMPARE(fit.wraps, label->wordWrap());
        const QImage image = label->grab().toImage();
        const QRgb white = qRgb(255, 255, 255);
        int inkTop = image.height(), inkBottom = -1, inkLeft = image.width(), inkRight = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 128) {
                    inkTop = std::min(inkTop, y);
                    inkBottom = std::max(inkBottom, y);
                    inkLeft = std::min(inkLeft, x);
                    inkRight = std::max(inkRight, x);
                }
            }
        }
        QVERIFY(inkBottom > inkTop);
        QVERIFY2(inkTop > 0 && inkBottom < image.height() - 1,
                 qPrintable(QStringLiteral("%1..%2").arg(inkTop).arg(inkBottom)));
        QVERIFY(inkLeft > 0 && inkRight < image.width() - 1);
        QCOMPARE(image.pixel(0, 0), white);
    }

    void storedPicturesAreShownUnscaled_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QSize>("size");
        QTest::addRow("splash left") << "splash"
                                     << "picture1" << QSize(136, 134);
        QTest::addRow("splash right") << "splash"
                                      << "picture2" << QSize(152, 138);
        QTest::addRow("splash middle") << "splash"
                                       << "picture3" << QSize(136, 134);
        for (int k = 1; k <= 5; ++k)
            QTest::addRow("menu %d", k) << "menu" << QStringLiteral("picture%1").arg(k) << QSize(70, 70);
    }

    void storedPicturesAreShownUnscaled()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QSize, size);
        ProgramFixture fixture;
        Window &top = ::window(fixture.windows, window);
        fixture.handle([&] { top.open(); });
        auto *picture = ProgramFixture::control<PictureBox>(top, box);
        QCOMPARE(picture->picture().size(), size);
        // A screen reader says what it shows, never just "image".
        QVERIFY2(!picture->accessibleName().isEmpty(), qPrintable(box));
    }
};

QTEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
