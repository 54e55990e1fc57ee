// Every text a person reads in the program's windows is one the translation lists, so a
// translation reaches all of it: the English .ts that lupdate makes from the sources holds each
// caption, name and message, with its numbers as %1, %2.

#include "app/Windows.h"
#include "rules/MatchTexts.h"
#include "support/ProgramFixture.h"
#include "widgets/Announcer.h"
#include "widgets/SoundSwitch.h"
#include "widgets/Appearance.h"
#include "widgets/WordLabel.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The texts the translation lists, each as a pattern whose %1, %2 ... stand for anything.
QList<QRegularExpression> listedTexts()
{
    QFile file(QStringLiteral(TESSARY_ENGLISH_TS));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QRegularExpression> patterns;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("source")) {
            QStringList pieces = xml.readElementText().split(QRegularExpression(QStringLiteral("%\\d")));
            for (QString &piece : pieces)
                piece = QRegularExpression::escape(piece);
            const QString pattern = pieces.join(QStringLiteral(".*"));
            patterns << QRegularExpression(QStringLiteral("\\A(?:%1)\\z").arg(pattern),
                                           QRegularExpression::DotMatchesEverythingOption);
        }
    }
    return patterns;
}

bool listed(const QList<QRegularExpression> &patterns, const QString &text)
{
    return std::any_of(patterns.cbegin(), patterns.cend(),
                       [&](const QRegularExpression &p) { return p.match(text).hasMatch(); });
}

// What a window shows and says: its title, its accessible name, and each control's text and
// accessible name, except the family's own words and the numbers of the game.
QStringList textsOf(QWidget &window)
{
    QStringList texts{window.windowTitle(), window.accessibleName()};
    for (QWidget *w : window.findChildren<QWidget *>()) {
        if (qobject_cast<WordLabel *>(w) || qobject_cast<Announcer *>(w)
            || w->objectName().startsWith(QLatin1String("picture")))
            continue; // the catalogue's words, the pictures named by them, what was last announced
        if (auto *label = qobject_cast<QLabel *>(w))
            texts << label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            texts << button->text();
        texts << w->accessibleName() << w->toolTip();
    }
    texts.removeIf([](const QString &t) { return t.isEmpty() || t.toInt() > 0 || t == QLatin1String("0"); });
    return texts;
}

} // namespace

class TranslationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Appearance::apply(*qApp); }

    void everyTextIsListed()
    {
        const QList<QRegularExpression> patterns = listedTexts();
        QVERIFY2(patterns.size() > 20, TESSARY_ENGLISH_TS);
        ProgramFixture fixture;
        fixture.windows.match().setCategory(2);
        QWidget *windows[] = {&fixture.windows.splash(), &fixture.windows.menu(), &fixture.windows.learn(),
                              &fixture.windows.match()};
        fixture.handle([&] {
            fixture.windows.splash().open();
            fixture.windows.menu().open();
            fixture.windows.learn().open();
            fixture.windows.match().open();
        });
        QStringList missed;
        int seen = 0;
        for (QWidget *window : windows) {
            for (const QString &text : textsOf(*window)) {
                ++seen;
                if (!listed(patterns, text))
                    missed << text;
            }
        }
        // The messages a child's grown-up may meet, and what ends a game.
        // What a screen reader is told as the game goes on.
        for (const QString &message :
             {LearnWindow::noPictures(), MatchTexts::tooFewPictures(), MatchTexts::scoreMessage(7),
              MatchTexts::rightAnswer(), MatchTexts::wrongAnswer(),
              MatchTexts::tryAnnouncement(4, 3, QStringLiteral("apple")), SoundSwitch::stateText(true),
              SoundSwitch::stateText(false)})
            if (!listed(patterns, message))
                missed << message;
        QVERIFY(seen > 30);
        QVERIFY2(missed.isEmpty(), qPrintable(missed.join(QStringLiteral(" | "))));
    }
};

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
