#include "ContentFolder.h"
#include "E2eTest.h"
#include "Places.h"
#include "Session.h"
#include "Wait.h"
#include "media/WavWriter.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <array>

// A parent makes a pack in their own language with tessary-record, by keys alone but for one
// click: "Words in another language..." (Alt+W), a new word typed for every row with Tab and
// Enter between them, three of them with letters beyond ASCII; a machine voice for every word
// until theirs is recorded, chosen in Spanish; then "Record all..." (Alt+L), each word recorded
// with R, its "voice" (a tone played into the sink, whose monitor is the default input) and
// Enter, the next word at once. Tessary, started on the folder, shows each new word in Learn and
// says it in the parent's tone. The keys and clicks spent per word, and how long each Enter took
// to bring up the next word, are printed.
class FamilyPackTest : public E2eTest
{
    Q_OBJECT

private:
    static constexpr std::array<int, 5> counts{2, 2, 2, 2, 2};
    static constexpr int wordCount = 10;
    // The parent's words, in the folder's order: Foods, Kitchen, Around the House, Clothing, Animals.
    const QStringList typed{QStringLiteral("manzana"), QStringLiteral("plátano"), QStringLiteral("taza"),
                            QStringLiteral("cuchara"), QStringLiteral("silla"),   QStringLiteral("cama"),
                            QStringLiteral("camisa"),  QStringLiteral("zapato"),  QStringLiteral("pingüino"),
                            QStringLiteral("ñu")};
    // Their voices, one tone a word: apart from every tone of the folder (up to 1800 Hz), the cues
    // (300, 3300 Hz) and the chime.
    static constexpr std::array<int, wordCount> voiceHz{2000, 2100, 2200, 2300, 2400, 2500, 2600, 2700, 2800, 2900};
    static constexpr int voiceMs = 500;

    struct Spent
    {
        int retypeKeys = 0;
        int recordKeys = 0;
        qint64 enterToNextMs = -1;
    };
    std::array<Spent, wordCount> m_spent;
    // What is spent once for all the words: opening and closing windows, the machine voice.
    int m_onceKeys = 0;
    int m_onceClicks = 0;
    // What the test spends to look through the word list, as a parent may.
    int m_lookKeys = 0;
    int m_stepsDone = 0;

    static int categoryOf(int n) { return n / 2 + 1; }
    static int numberOf(int n) { return n % 2 + 1; }

    void key(const char *name, int *count)
    {
        m_session->desktop().pressKey(name);
        ++*count;
    }
    // A key pressed with a modifier (Alt+W) counts as one.
    void chord(const char *modifier, const char *name, int *count)
    {
        m_session->desktop().pressKey(modifier, name);
        ++*count;
    }

    DesktopWindow recorder() const { return windowNamed(QStringLiteral("Record Words")); }
    DesktopWindow settled(const QString &title)
    {
        return m_session->waitSettled([this, title] { return windowNamed(title); });
    }

    // The catalogue's items in order, each as its picture, word and sound.
    static QList<QStringList> itemsOf(const QString &catalogue)
    {
        QList<QStringList> items;
        for (const QString &line : catalogue.split(QLatin1Char('\n'))) {
            QStringList fields = line.trimmed().split(QLatin1Char(','));
            if (fields.size() != 3)
                continue;
            for (QString &field : fields)
                field = field.trimmed().remove(QLatin1Char('"'));
            items << fields;
        }
        return items;
    }

    // The text of an entry of a WAV file's LIST INFO chunk: ISFT names the software that made it.
    static QByteArray infoOf(const QString &file, const char *id)
    {
        QFile wav(file);
        if (!wav.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = wav.readAll();
        const auto size = [&](qsizetype at) {
            return qsizetype(quint8(bytes[at])) | qsizetype(quint8(bytes[at + 1])) << 8
                | qsizetype(quint8(bytes[at + 2])) << 16 | qsizetype(quint8(bytes[at + 3])) << 24;
        };
        for (qsizetype at = 12; at + 8 <= bytes.size(); at += 8 + size(at + 4) + (size(at + 4) & 1)) {
            if (bytes.mid(at, 4) != "LIST" || bytes.mid(at + 8, 4) != "INFO")
                continue;
            const qsizetype end = std::min(bytes.size(), at + 8 + size(at + 4));
            for (qsizetype entry = at + 12; entry + 8 <= end; entry += 8 + size(entry + 4) + (size(entry + 4) & 1))
                if (bytes.mid(entry, 4) == id)
                    return bytes.mid(entry + 8, size(entry + 4)).chopped(1); // without its NUL
        }
        return {};
    }

    QString soundOf(int n) const
    {
        return m_content->path() + QStringLiteral("/sounds/") + m_content->item(categoryOf(n), numberOf(n)).sound;
    }

    // The names of everything the tool shows on the accessibility bus.
    QStringList namesShown()
    {
        QStringList names;
        for (const QString &line : m_bus.script({QStringLiteral("dump")}).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            names << QJsonDocument::fromJson(line.toUtf8()).object().value(QLatin1String("name")).toString();
        return names;
    }

    // Goes through the categories with Go to (Alt+G, Home, then Down), the word list showing the
    // words of each in turn, and waits until it names each new word followed by `mark`.
    bool listMarks(const DesktopWindow &window, const QString &mark, QString *missing)
    {
        if (!waitForKeys(window)) {
            *missing = QStringLiteral("the recording window never had the keys");
            return false;
        }
        chord("Alt_L", "g", &m_lookKeys);
        for (int k = 1; k <= 5; ++k) {
            key(k == 1 ? "Home" : "Down", &m_lookKeys);
            QStringList names;
            const bool named = waitUntil(
                [&] {
                    names = namesShown();
                    return names.contains(typed[2 * k - 2] + mark) && names.contains(typed[2 * k - 1] + mark);
                },
                Session::patience, 100);
            if (!named) {
                *missing = QStringLiteral("%1 and %2 not followed by \"%3\"; the window reads: %4")
                               .arg(typed[2 * k - 2], typed[2 * k - 1], mark, names.join(QStringLiteral(" | ")));
                return false;
            }
        }
        return true;
    }

    // What a parent spent per word, for the record.
    void printSpent() const
    {
        int retype = 0, record = 0;
        for (int n = 0; n < wordCount; ++n) {
            qInfo("word %d \"%s\": %d keys to type it anew, %d keys to record it, no click; Enter to the next word "
                  "%lld ms",
                  n + 1, qPrintable(typed[n]), m_spent[n].retypeKeys, m_spent[n].recordKeys, m_spent[n].enterToNextMs);
            retype += m_spent[n].retypeKeys;
            record += m_spent[n].recordKeys;
        }
        qInfo("%d words: %d keys typing them, %d keys recording them; besides, once, %d keys and %d clicks (and %d "
              "keys looking through the word list)",
              wordCount, retype, record, m_onceKeys, m_onceClicks, m_lookKeys);
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(setUp(&error, counts), qPrintable(error));
        QVERIFY2(m_session->useSinkAsMicrophone(&error), qPrintable(error));
        QVERIFY2(m_bus.start(*m_session, &error), qPrintable(error));
        m_bus.setProgram(QStringLiteral("tessary-record"));
        QVERIFY(QFile::copy(qEnvironmentVariable("TESSARY_PROGRAM_DIR") + QStringLiteral("/tessary-record"),
                            m_content->path() + QStringLiteral("/tessary-record")));
        for (int n = 0; n < wordCount; ++n)
            QVERIFY(WavWriter::save(m_session->scratch() + QStringLiteral("/voice-%1.wav").arg(n),
                                    WavWriter::tone(22050, voiceMs, {double(voiceHz[n])}, 0.3)));
    }

    // Every word typed anew by keys alone, each written to picdata.txt in its place.
    void typeTheWordsInAnotherLanguage()
    {
        Session &s = *m_session;
        QString error;
        QVERIFY2(s.launch(*m_content, &error, QStringLiteral("tessary-record"), {voiceHz.cbegin(), voiceHz.cend()}),
                 qPrintable(error));
        const DesktopWindow window = s.waitSettled([this] { return recorder(); });
        QVERIFY2(!window.isNull(), qPrintable(s.describeWindows()));
        QVERIFY2(s.find(Screen::Box).isNull(), "a message box came up: the microphone was not found");
        QVERIFY(s.waitIdle(window));
        s.snapshot(QStringLiteral("pack-start"));

        QVERIFY2(waitForKeys(window), "the recording window never had the keys");
        chord("Alt_L", "w", &m_onceKeys);
        const DesktopWindow dialog = settled(QStringLiteral("Words in another language"));
        QVERIFY2(!dialog.isNull(), qPrintable(s.describeWindows()));
        QVERIFY(s.waitIdle(dialog));
        QVERIFY2(waitForKeys(dialog), "Words in another language never had the keys");
        s.snapshot(QStringLiteral("pack-retype-open"));
        for (int n = 0; n < wordCount; ++n) {
            type(typed[n]);
            m_spent[n].retypeKeys += int(typed[n].toUcs4().size());
            // Enter after the last word (Tab would do as well), Tab and Enter in turn before it.
            key(n % 2 == 0 && n + 1 < wordCount ? "Tab" : "Return", &m_spent[n].retypeKeys);
            if (n == 2)
                s.snapshot(QStringLiteral("pack-retype-typing"));
        }
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(s.waitIdle(dialog));
        s.snapshot(QStringLiteral("pack-retype-typed"));

        // Written as each word was left, before the window closes; the counts as they were.
        QList<QStringList> expected;
        for (int n = 0; n < wordCount; ++n) {
            const ContentFolder::Item &item = m_content->item(categoryOf(n), numberOf(n));
            expected << QStringList{item.picture, typed[n], item.sound};
        }
        QVERIFY2(itemsOf(catalogue(m_content->path())) == expected,
                 qPrintable(QStringLiteral("picdata.txt reads:\n") + catalogue(m_content->path())));
        QVERIFY(catalogue(m_content->path()).startsWith(QLatin1String("2\r\n")));
        key("Escape", &m_onceKeys);
        QVERIFY2(waitUntil([&] { return windowNamed(QStringLiteral("Words in another language")).isNull(); },
                           Session::patience),
                 "Escape did not close Words in another language");
        QVERIFY(s.waitIdle(window));
        QVERIFY2(itemsOf(catalogue(m_content->path())) == expected,
                 qPrintable(QStringLiteral("picdata.txt reads:\n") + catalogue(m_content->path())));
        ++m_stepsDone;
    }

    // A Spanish machine voice for every word: the word list says so, and each sound file is one.
    void aMachineVoiceUntilTheFamilysOwn()
    {
        QCOMPARE(m_stepsDone, 1);
        Session &s = *m_session;
        const DesktopWindow window = recorder();
        QVERIFY(!window.isNull());
        QVERIFY(s.waitIdle(window));
        QVERIFY2(waitForKeys(window), "the recording window never had the keys");
        chord("Alt_L", "w", &m_onceKeys);
        const DesktopWindow dialog = settled(QStringLiteral("Words in another language"));
        QVERIFY2(!dialog.isNull(), qPrintable(s.describeWindows()));
        QVERIFY2(waitForKeys(dialog), "Words in another language never had the keys");
        const QRect machine = placeOf(dialog, QStringLiteral("Use a machine voice until I record mine"));
        QVERIFY(!QTest::currentTestFailed());
        // The voice's language, chosen by its first letters.
        chord("Alt_L", "v", &m_onceKeys);
        QVERIFY(s.waitIdle(dialog));
        type(QStringLiteral("esp"));
        m_onceKeys += 3;
        QVERIFY(s.waitIdle(dialog));
        s.snapshot(QStringLiteral("pack-machine-voice-chosen"));
        s.click(dialog, machine);
        ++m_onceClicks;
        QString files;
        const bool made = waitUntil(
            [&] {
                files.clear();
                bool all = true;
                for (int n = 0; n < wordCount; ++n) {
                    const QByteArray software = infoOf(soundOf(n), "ISFT");
                    const QString word = QString::fromUtf8(infoOf(soundOf(n), "INAM"));
                    const QByteArray voice = infoOf(soundOf(n), "ICMT");
                    files += QStringLiteral("%1: \"%2\" \"%3\" \"%4\"; ")
                                 .arg(n)
                                 .arg(QString::fromLatin1(software), word, QString::fromLatin1(voice));
                    all = all && software == "tessary-record machine voice" && word == typed[n]
                        && voice.startsWith("espeak-ng es");
                }
                return all;
            },
            Session::patience, 100);
        QVERIFY2(made,
                 qPrintable(QStringLiteral("the sounds are not Spanish machine voices of the new words: ") + files));
        QVERIFY(s.waitIdle(dialog));
        s.snapshot(QStringLiteral("pack-machine-voice-made"));
        key("Escape", &m_onceKeys);
        QVERIFY2(waitUntil([&] { return windowNamed(QStringLiteral("Words in another language")).isNull(); },
                           Session::patience),
                 "Escape did not close Words in another language");
        QString missing;
        QVERIFY2(listMarks(window, QStringLiteral("  (machine voice)"), &missing), qPrintable(missing));
        s.snapshot(QStringLiteral("pack-machine-voice-listed"));
        ++m_stepsDone;
    }

    // Record all by keys alone: R, the word said, Enter; the next word's picture comes up at once.
    void recordEveryWordByKeys()
    {
        QCOMPARE(m_stepsDone, 2);
        Session &s = *m_session;
        const DesktopWindow window = recorder();
        QVERIFY(!window.isNull());
        QVERIFY(s.waitIdle(window));
        QVERIFY2(waitForKeys(window), "the recording window never had the keys");
        chord("Alt_L", "l", &m_onceKeys);
        const DesktopWindow dialog = settled(QStringLiteral("Record all"));
        QVERIFY2(!dialog.isNull(), qPrintable(s.describeWindows()));
        QVERIFY2(waitForKeys(dialog), "Record all never had the keys");
        const QRect picture = placeOf(dialog, {}, QStringLiteral("image"));
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY2(waitUntil([&] { return s.itemShown(dialog, picture, 1) == 1; }, Session::patience),
                 "Record all did not begin with the first word");
        s.snapshot(QStringLiteral("pack-record-all-first"));
        for (int n = 0; n < wordCount; ++n) {
            key("r", &m_spent[n].recordKeys);
            QVERIFY(s.waitIdle(dialog));
            const QString failed = s.sayIntoMicrophone(s.scratch() + QStringLiteral("/voice-%1.wav").arg(n));
            QVERIFY2(failed.isEmpty(), qPrintable(failed));
            if (n == 0)
                s.snapshot(QStringLiteral("pack-record-all-recording"));
            QElapsedTimer enter;
            enter.start();
            key("Return", &m_spent[n].recordKeys);
            // The next word, or after the last none.
            const bool next = n + 1 < wordCount
                ? waitUntil([&] { return s.itemShown(dialog, picture, categoryOf(n + 1)) == numberOf(n + 1); },
                            Session::patience, 2)
                : waitUntil([&] { return s.itemShown(dialog, picture, categoryOf(n)) == 0; }, Session::patience, 2);
            m_spent[n].enterToNextMs = enter.elapsed();
            QVERIFY2(next,
                     qPrintable(n + 1 < wordCount
                                    ? QStringLiteral("Enter after word %1 did not bring up the next").arg(n + 1)
                                    : QStringLiteral("Enter after the last word did not end the words")));
            if (n == 0)
                s.snapshot(QStringLiteral("pack-record-all-second"));
        }
        QVERIFY(s.waitIdle(dialog));
        s.snapshot(QStringLiteral("pack-record-all-done"));
        key("Return", &m_onceKeys);
        QVERIFY2(waitUntil([&] { return windowNamed(QStringLiteral("Record all")).isNull(); }, Session::patience),
                 "Enter after the last word did not close Record all");
        for (int n = 0; n < wordCount; ++n)
            QVERIFY2(infoOf(soundOf(n), "ISFT") == "tessary-record",
                     qPrintable(QStringLiteral("%1 is no recorded voice").arg(soundOf(n))));
        QString missing;
        QVERIFY2(listMarks(window, QStringLiteral("  (your voice)"), &missing), qPrintable(missing));
        s.snapshot(QStringLiteral("pack-recorded"));
        QVERIFY2(waitForKeys(window), "the recording window never had the keys");
        chord("Alt_L", "F4", &m_onceKeys);
        QCOMPARE(s.waitForExit(), 0);
        printSpent();
        ++m_stepsDone;
    }

    // Tessary: every Learn word is the new one, said in the parent's tone.
    void hearThePackInLearn()
    {
        QCOMPARE(m_stepsDone, 3);
        Session &s = *m_session;
        QString error;
        m_bus.setProgram(QStringLiteral("tessary"));
        QVERIFY2(s.launch(*m_content, &error, {}, {voiceHz.cbegin(), voiceHz.cend()}), qPrintable(error));
        DesktopWindow menu = s.openMenu(&error);
        QVERIFY2(!menu.isNull(), qPrintable(error));
        for (int n = 0; n < wordCount; ++n) {
            const int k = categoryOf(n), i = numberOf(n);
            DesktopWindow learn;
            const QList<ToneDetector::Burst> heard = s.learnStep(menu, k, i == 1, &learn);
            QVERIFY2(!learn.isNull(), qPrintable(s.describeWindows()));
            QVERIFY2(ToneDetector::wordsOf(heard) == QList<int>{voiceHz[n]},
                     qPrintable(QStringLiteral("\"%1\": %2").arg(typed[n], s.describe(heard))));
            QCOMPARE(s.itemShown(learn, Places::learnPicture, k), i);
            QVERIFY2(!m_bus.place(learn, typed[n], QStringLiteral("image")).isEmpty(),
                     qPrintable(QStringLiteral("Learn's picture is not named \"%1\"").arg(typed[n])));
            s.snapshot(QStringLiteral("pack-learn-%1").arg(n + 1));
            if (i == 2) {
                s.click(learn, Places::learnExit);
                menu = s.waitSettled(Screen::Menu);
                QVERIFY2(!menu.isNull(), qPrintable(s.describeWindows()));
            }
        }
        s.endProgram();
        ++m_stepsDone;
    }
};

QTEST_GUILESS_MAIN(FamilyPackTest)
#include "FamilyPackTest.moc"
