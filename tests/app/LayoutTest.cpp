#include "app/Windows.h"
#include "app/FrmMenu.h"
#include "app/FrmSplash.h"
#include "core/Version.h"
#include "forms/Appearance.h"
#include "forms/Fonts.h"
#include "forms/PictureBox.h"
#include "forms/Shell.h"
#include "forms/WordLabel.h"
#include "learn/FrmLearn.h"
#include "match/FrmMatch.h"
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

Form &form(Windows &windows, const QString &name)
{
    if (name == QLatin1String("frmSplash"))
        return windows.splash();
    if (name == QLatin1String("frmMenu"))
        return windows.menu();
    if (name == QLatin1String("frmLearn"))
        return windows.learn();
    return windows.match();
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
        QTest::addRow("splash") << "frmSplash" << "" << QSize(497, 291)
                                << QStringList{"Picture1(0)", "Picture1(1)", "Picture1(2)", "Command1"} << "Picture1(0)";
        QStringList menuOrder{"Picture1(0)", "Picture1(2)", "Picture1(3)", "Picture1(4)", "Picture1(5)", "cmdLrn5",
                              "cmdLrn1", "cmdLrn3", "cmdLrn2", "cmdLrn4", "cmdMatch1", "cmdMatch2", "cmdMatch3",
                              "cmdMatch4", "cmdMatch5", "cmdExit"};
        // The menu opens on a button a child presses, not on a category picture; the Match Game
        // on its first picture, so that the first Space answers rather than leaves the game.
        QTest::addRow("menu") << "frmMenu" << "Tessary" << QSize(650, 511) << menuOrder << "cmdLrn1";
        QTest::addRow("learn") << "frmLearn" << "Learn" << QSize(458, 232)
                               << QStringList{"pic1", "cmdSound(0)", "cmdExit", "cmdNext", "cmdBack"} << "pic1";
        QTest::addRow("match") << "frmMatch" << "Match" << QSize(476, 329)
                               << QStringList{"cmdExit", "cmdSound(0)", "pic1", "pic2", "pic3"} << "pic1";
    }

    void windowsMatchTheirLayouts()
    {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        QFETCH(QStringList, tabOrder);
        ProgramFixture fixture;
        RecordingPlayer &player = fixture.player;
        Form &f = form(fixture.windows, window);
        fixture.handle([&] { f.show(); });
        QVERIFY(fixture.fatalErrors.isEmpty());
        auto *top = static_cast<FormWindow *>(f.window());
        QCOMPARE(top->windowTitle(), caption);
        QCOMPARE(top->client()->size(), client);
        QCOMPARE(top->client()->palette().color(QPalette::Window), QColor(0x80, 0x80, 0x80));
        // Fixed size: no resizing, no maximising.
        QCOMPARE(top->minimumSize(), top->maximumSize());
        QVERIFY(!(top->windowFlags() & Qt::WindowMaximizeButtonHint));

        for (const ControlSpec &spec : f.layout()) {
            QWidget *w = ProgramFixture::control(f, spec.name);
            QVERIFY2(w, qPrintable(spec.name));
            QCOMPARE(w->objectName(), spec.name);
            const QRect expected(spec.left / 15, spec.top / 15, spec.width / 15, spec.height / 15);
            if (spec.autoSize) {
                QCOMPARE(w->pos(), expected.topLeft());
                QVERIFY2(w->width() >= textWidth(w, spec.caption), qPrintable(spec.name));
            } else {
                QCOMPARE(w->geometry(), expected);
            }
            if (spec.kind == ControlKind::PictureBox) {
                auto *box = qobject_cast<PictureBox *>(w);
                QVERIFY(box);
                QCOMPARE(box->frameShadow(), QFrame::Sunken);
                QCOMPARE(box->lineWidth(), 2);
                // What the tools take a picture's room to be is what the activities' boxes have.
                if (window == QLatin1String("frmLearn") || window == QLatin1String("frmMatch"))
                    QCOMPARE(box->contentsRect().size(), WindowFacts::pictureRoom);
                continue;
            }
            if (spec.kind == ControlKind::Frame)
                continue;
            const QFont font = w->font();
            // The big word's font is the windows' shared fact: Arial 36 points.
            const FontSpec fontSpec = spec.word ? FontSpec{QStringLiteral("Arial"), 36, false} : spec.font;
            QCOMPARE(font.family(), Fonts::family(fontSpec.family));
            QCOMPARE(font.pixelSize(), qRound(fontSpec.points * 96 / 72));
            QCOMPARE(font.bold(), fontSpec.bold);
            if (auto *label = qobject_cast<QLabel *>(w)) {
                QCOMPARE(label->focusPolicy(), Qt::NoFocus);
                if (spec.back.isValid())
                    QCOMPARE(label->palette().color(QPalette::Window), spec.back);
                if (spec.text.isValid())
                    QCOMPARE(label->palette().color(QPalette::WindowText), spec.text);
                QCOMPARE(label->autoFillBackground(), !spec.transparent);
                QCOMPARE(bool(label->alignment() & Qt::AlignHCenter), spec.centred);
                // Every caption of the layout is fully visible at 96 dpi.
                QVERIFY2(textWidth(label, spec.caption) <= label->width(), qPrintable(spec.name));
                if (!spec.word)
                    QVERIFY2(label->fontMetrics().height() <= label->height(), qPrintable(spec.name));
            } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
                QCOMPARE(button->text(), spec.caption);
                QVERIFY(button->isEnabled() || spec.name == QLatin1String("cmdBack"));
                const int margin = 4; // the raised border, two pixels a side
                QVERIFY2(textWidth(button, spec.caption) + margin <= button->width(), qPrintable(spec.name));
            }
        }
        QCOMPARE(focusOrder(top, tabOrder.first()), tabOrder);
        QFETCH(QString, opensOn);
        QCOMPARE(top->focusWidget() ? top->focusWidget()->objectName() : QString(), opensOn);
    }

    void layoutTextsAreReplacedBeforeShowing()
    {
        ProgramFixture fixture;
        RecordingPlayer &player = fixture.player;
        fixture.windows.match().setCategory(2);
        fixture.handle([&] { fixture.windows.match().show(); });
        QCOMPARE(ProgramFixture::control<QLabel>(fixture.windows.match(), QStringLiteral("lblTry"))->text(), QStringLiteral("1"));
        QCOMPARE(ProgramFixture::control<QLabel>(fixture.windows.match(), QStringLiteral("lblScore"))->text(), QStringLiteral("0"));
        QVERIFY(ProgramFixture::control<QLabel>(fixture.windows.match(), QStringLiteral("lbl1"))->text().startsWith(QStringLiteral("word 2-")));
    }

    // The splash names the version the program was built as, the one --version prints.
    void splashShowsTheBuiltVersion()
    {
        ProgramFixture fixture;
        fixture.handle([&] { fixture.windows.splash().show(); });
        const QString line = ProgramFixture::control<QLabel>(fixture.windows.splash(), QStringLiteral("Label1"))->text();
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
        fixture.handle([&] { fixture.windows.learn().show(); });
        auto *label = ProgramFixture::control<WordLabel>(fixture.windows.learn(), QStringLiteral("lbl1"));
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
        QVERIFY2(inkTop > 0 && inkBottom < image.height() - 1, qPrintable(QStringLiteral("%1..%2").arg(inkTop).arg(inkBottom)));
        QVERIFY(inkLeft > 0 && inkRight < image.width() - 1);
        QCOMPARE(image.pixel(0, 0), white);
    }

    void storedPicturesAreShownUnscaled_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QSize>("size");
        QTest::addRow("splash left") << "frmSplash" << "Picture1(0)" << QSize(136, 134);
        QTest::addRow("splash right") << "frmSplash" << "Picture1(1)" << QSize(152, 138);
        QTest::addRow("splash middle") << "frmSplash" << "Picture1(2)" << QSize(136, 134);
        for (int i : {0, 2, 3, 4, 5})
            QTest::addRow("menu %d", i) << "frmMenu" << QStringLiteral("Picture1(%1)").arg(i) << QSize(70, 70);
    }

    void storedPicturesAreShownUnscaled()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QSize, size);
        ProgramFixture fixture;
        Form &f = form(fixture.windows, window);
        fixture.handle([&] { f.show(); });
        QCOMPARE(ProgramFixture::control<PictureBox>(f, box)->picture().size(), size);
    }
};

QTEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
