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
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The messages of a .ts: source, translation, and whether the translation is unfinished.
struct Message
{
    QString context, source, translation;
    bool unfinished = false;
};

QList<Message> messagesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.append({context});
        } else if (xml.name() == QLatin1String("source") && !messages.isEmpty()) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !messages.isEmpty()) {
            const QStringView type = xml.attributes().value(QLatin1String("type"));
            if (type == QLatin1String("vanished") || type == QLatin1String("obsolete")) {
                messages.removeLast(); // no longer in the sources
                continue;
            }
            messages.last().unfinished = type == QLatin1String("unfinished");
            messages.last().translation = xml.readElementText();
        }
    }
    return messages;
}

// The texts the translation lists, each as a pattern whose %1, %2 ... stand for anything.
QList<QRegularExpression> listedTexts()
{
    QList<QRegularExpression> patterns;
    for (const Message &message : messagesOf(QStringLiteral(TESSARY_ENGLISH_TS))) {
        QStringList pieces = message.source.split(QRegularExpression(QStringLiteral("%L?\\d")));
        for (QString &piece : pieces)
            piece = QRegularExpression::escape(piece);
        patterns << QRegularExpression(QStringLiteral("\\A(?:%1)\\z").arg(pieces.join(QStringLiteral(".*"))),
                                       QRegularExpression::DotMatchesEverythingOption);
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

// The placeholders of a text, in order of number ("%1", "%2", ...), each as often as it stands.
QStringList placeholders(const QString &text)
{
    QStringList found;
    for (auto match = QRegularExpression(QStringLiteral("%L?\\d+")).globalMatch(text); match.hasNext();)
        found << match.next().captured();
    found.sort();
    return found;
}

// How many shortcut marks (& before a letter, not "&&") a text has.
int shortcutMarks(const QString &text)
{
    return int(QString(text)
                   .remove(QStringLiteral("&&"))
                   .count(QRegularExpression(QStringLiteral("&\\w"), QRegularExpression::UseUnicodePropertiesOption)));
}

// Whether a shortcut mark stands between two joined Arabic letters: Qt shapes the underlined
// letter apart from its neighbours, so the word is drawn with broken joins and wider than it
// was measured, and its button cuts it.
bool markBreaksAJoin(const QString &text)
{
    const qsizetype mark = QString(text).replace(QStringLiteral("&&"), QStringLiteral("__")).indexOf(QLatin1Char('&'));
    if (mark < 0 || mark + 1 >= text.size())
        return false;
    const auto arabicLetter = [](QChar c) { return c.script() == QChar::Script_Arabic && c.isLetter(); };
    // These join the letter before them only, never the one after.
    const auto joinsForward = [&](QChar c) { return arabicLetter(c) && !QStringLiteral("ءآأؤإاةدذرزو").contains(c); };
    const QChar letter = text[mark + 1];
    if (!arabicLetter(letter))
        return false;
    qsizetype next = mark + 2;
    while (next < text.size() && text[next].category() == QChar::Mark_NonSpacing)
        ++next; // its vowel marks and shadda are part of it
    const bool joinedBefore = mark > 0 && joinsForward(text[mark - 1]) && arabicLetter(letter);
    const bool joinedAfter = next < text.size() && joinsForward(letter) && arabicLetter(text[next]);
    return joinedBefore || joinedAfter;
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

    // Every language built in translates every text: none left unfinished (so shown in English),
    // each with the placeholders of its source and, where the source has one, one shortcut mark,
    // which leaves the joins of an Arabic word whole.
    void everyLanguageIsComplete_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString &file :
             QDir(QStringLiteral(TESSARY_TRANSLATIONS)).entryList({QStringLiteral("tessary_*.ts")}, QDir::Files))
            if (file != QLatin1String("tessary_en.ts"))
                QTest::addRow("%s", qPrintable(file)) << file;
    }

    void everyLanguageIsComplete()
    {
        QFETCH(QString, file);
        const QList<Message> english = messagesOf(QStringLiteral(TESSARY_ENGLISH_TS));
        const QList<Message> messages = messagesOf(QStringLiteral(TESSARY_TRANSLATIONS) + QLatin1Char('/') + file);
        QCOMPARE(messages.size(), english.size());
        QStringList wrong;
        for (const Message &m : messages) {
            const QString where = m.context + QStringLiteral(": ") + m.source.left(60);
            if (m.unfinished || m.translation.isEmpty())
                wrong << QStringLiteral("not translated: ") + where;
            else if (placeholders(m.translation) != placeholders(m.source))
                wrong << QStringLiteral("placeholders differ: ") + where;
            else if (shortcutMarks(m.source) == 1 && shortcutMarks(m.translation) != 1)
                wrong << QStringLiteral("no single shortcut letter: ") + where;
            else if (markBreaksAJoin(m.translation))
                wrong << QStringLiteral("shortcut between joined letters: ") + where;
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
