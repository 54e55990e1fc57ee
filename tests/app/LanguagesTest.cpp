// The windows in every language built in: each caption fits its control in the font it is drawn
// in, nothing cut or clipped; in a language written from right to left the windows mirror, while
// the pictures do not.

#include "app/Windows.h"
#include "core/Translations.h"
#include "support/ProgramFixture.h"
#include "widgets/Announcer.h"
#include "widgets/Appearance.h"
#include "widgets/PictureBox.h"
#include "widgets/SoundSwitch.h"
#include "widgets/WordLabel.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStyleOptionButton>
#include <QTest>
#include <QTranslator>

namespace {

// What a caption needs, against what its control gives it; empty when it fits.
QString misfit(QWidget *control)
{
    const QFontMetrics metrics(control->font());
    const auto says = [&](const QString &text, const QSize &need, const QSize &room) {
        return QStringLiteral("%1 \"%2\": %3 x %4 in %5 x %6")
            .arg(control->objectName(), text)
            .arg(need.width())
            .arg(need.height())
            .arg(room.width())
            .arg(room.height());
    };
    const auto wrapped = [&](const QString &text, const QSize &room) {
        const QRect bounds = metrics.boundingRect(QRect(QPoint(0, 0), room), Qt::TextWordWrap | Qt::TextShowMnemonic,
                                                  text);
        // A word longer than the room would be cut, whatever the height.
        const QStringList words =
            QString(text).remove(QLatin1Char('&')).split(QRegularExpression(QStringLiteral("\\s+")));
        const bool wordsFit = std::all_of(words.cbegin(), words.cend(), [&](const QString &w) {
            return metrics.horizontalAdvance(w) <= room.width();
        });
        return bounds.height() <= room.height() && wordsFit ? QString() : says(text, bounds.size(), room);
    };
    if (auto *sound = qobject_cast<SoundSwitch *>(control))
        return wrapped(sound->text(), sound->captionRoom());
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QString text = QString(button->text()).remove(QLatin1Char('&'));
        const int width = metrics.horizontalAdvance(text);
        return width <= room.width() ? QString() : says(text, {width, metrics.height()}, room.size());
    }
    auto *label = qobject_cast<QLabel *>(control);
    if (!label || label->text().isEmpty() || qobject_cast<WordLabel *>(label) || qobject_cast<Announcer *>(label))
        return {};
    const QSize room = label->contentsRect().size();
    if (label->wordWrap())
        return wrapped(label->text(), room);
    const QSize need(metrics.horizontalAdvance(label->text()), metrics.height());
    return need.width() <= room.width() && need.height() <= room.height() ? QString() : says(label->text(), need, room);
}

} // namespace

class LanguagesTest : public QObject
{
    Q_OBJECT

private:
    QTranslator m_translator;

    // The language installed, as a start with --language=code installs it.
    bool speak(const QString &code)
    {
        QCoreApplication::removeTranslator(&m_translator);
        const bool rightToLeft = QLocale(code).textDirection() == Qt::RightToLeft;
        QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        if (code == QLatin1String("en"))
            return true;
        return m_translator.load(QStringLiteral(":/translations/tessary_") + code)
            && QCoreApplication::installTranslator(&m_translator);
    }

private slots:
    void initTestCase() { Appearance::apply(*qApp); }
    void cleanup() { speak(QStringLiteral("en")); }

    void everyCaptionFits_data()
    {
        QTest::addColumn<QString>("code");
        const QStringList codes = Translations::available();
        QVERIFY(codes.size() >= 11);
        for (const QString &code : codes)
            QTest::newRow(qPrintable(code)) << code;
    }

    void everyCaptionFits()
    {
        QFETCH(QString, code);
        QVERIFY(speak(code));
        ProgramFixture fixture;
        fixture.windows.match().setCategory(2);
        QWidget *windows[] = {&fixture.windows.splash(), &fixture.windows.menu(), &fixture.windows.learn(),
                              &fixture.windows.match()};
        fixture.handle([&] {
            for (QWidget *window : windows)
                static_cast<Window *>(window)->open();
        });
        QStringList misfits;
        int captions = 0;
        for (QWidget *window : windows) {
            QCOMPARE(window->windowTitle().isEmpty(), window == windows[0]);
            for (QWidget *control : window->findChildren<QWidget *>()) {
                if (!control->isVisibleTo(window))
                    continue;
                ++captions;
                if (const QString wrong = misfit(control); !wrong.isEmpty())
                    misfits << window->objectName() + QLatin1Char('/') + wrong;
            }
        }
        QVERIFY(captions > 30);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QStringLiteral("; "))));
        // Translated indeed: the menu's Learn says something else than in English, but in English.
        const QString learn = fixture.windows.menu().findChild<QAbstractButton *>(QStringLiteral("learn1"))->text();
        QCOMPARE(learn == QLatin1String("Learn"), code == QLatin1String("en"));
    }

    // The letter Sound On/Off underlines in each language switches the sound in Learn and in the
    // Match Game, as S does in every language.
    void theUnderlinedLetterSwitchesTheSound_data() { everyCaptionFits_data(); }

    void theUnderlinedLetterSwitchesTheSound()
    {
        QFETCH(QString, code);
        QVERIFY(speak(code));
        ProgramFixture fixture;
        fixture.windows.match().setCategory(2);
        for (Window *window : std::initializer_list<Window *>{&fixture.windows.learn(), &fixture.windows.match()}) {
            fixture.handle([&] { window->open(); });
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            const QString caption = window->findChild<SoundSwitch *>(QStringLiteral("sound"))->text();
            const qsizetype mark = caption.indexOf(QLatin1Char('&'));
            QVERIFY2(mark >= 0 && mark + 1 < caption.size(), qPrintable(caption));
            const QChar underlined = caption.at(mark + 1).toUpper();
            for (const QChar letter : {underlined, QChar(u'S')}) {
                const bool before = fixture.context.soundOn();
                // A key of the language's keyboard, with the letter it types.
                const auto key = Qt::Key(letter.unicode());
                QTest::sendKeyEvent(QTest::Press, window, key, QString(letter.toLower()), Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, window, key, QString(letter.toLower()), Qt::NoModifier);
                QVERIFY2(
                    fixture.context.soundOn() != before,
                    qPrintable(QStringLiteral("%1 in %2 did not switch the sound").arg(letter, window->objectName())));
            }
        }
    }

    // Arabic mirrors each window: the picture of a category on the right, Back on the right of
    // Next; the pictures themselves are drawn as they are.
    void rightToLeftMirrors()
    {
        // A picture red on its left and blue on its right, which a mirror would turn round.
        const auto halves = [](const ProgramFixture &fixture) {
            QImage image(60, 60, QImage::Format_RGB32);
            image.fill(Qt::blue);
            for (int y = 0; y < 60; ++y)
                for (int x = 0; x < 30; ++x)
                    image.setPixel(x, y, qRgb(255, 0, 0));
            return image.save(fixture.folder() + QStringLiteral("/pics/") + ProgramFixture::pictureName(1, 1));
        };
        ProgramFixture english;
        QVERIFY(halves(english));
        english.handle([&] { english.windows.learn().open(); });
        const QImage picture =
            english.windows.learn().findChild<PictureBox *>(QStringLiteral("picture"))->grab().toImage();

        QVERIFY(speak(QStringLiteral("ar")));
        ProgramFixture fixture;
        QVERIFY(halves(fixture));
        fixture.handle([&] {
            fixture.windows.menu().open();
            fixture.windows.learn().open();
        });
        QWidget &learn = fixture.windows.learn();
        QWidget &menu = fixture.windows.menu();
        const auto left = [](QWidget &window, const char *name) {
            return window.findChild<QWidget *>(QLatin1String(name))->geometry().left();
        };
        QCOMPARE(left(learn, "back"), learn.width() - 56 - 81);
        QVERIFY(left(learn, "back") > left(learn, "next"));
        QVERIFY(left(menu, "picture1") > left(menu, "learn1"));
        QVERIFY(left(menu, "learn1") > left(menu, "match1"));
        QCOMPARE(learn.findChild<PictureBox *>(QStringLiteral("picture"))->grab().toImage(), picture);
    }
};

QTEST_MAIN(LanguagesTest)
#include "LanguagesTest.moc"
