// A machine voice for a word: which synthesisers' voices are found and which says a language,
// the word said by the real espeak-ng and Festival as a take levelled to the pack, the word given
// to the synthesiser as text on its input and never as an argument, and a synthesiser that fails.

#include "FakeSynthesiser.h"
#include "media/WavWriter.h"
#include "tools/tessary-record/Loudness.h"
#include "tools/tessary-record/MachineVoice.h"
#include "tools/tessary-record/TakeProcessor.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Voice = MachineVoice::Voice;

// Sets only what choosing a voice looks at. The language doubles as the voice's own name, and
// program is left unset, so a test that wants the voice to speak has to fill it in first, as
// aSynthesiserThatFails does.
Voice voice(const QString &language, QStringList alsoFor = {},
            Voice::Synthesiser synthesiser = Voice::Synthesiser::EspeakNg)
{
    Voice v;
    v.synthesiser = synthesiser;
    v.language = language;
    v.voice = language;
    v.alsoFor = std::move(alsoFor);
    return v;
}

// A file that cannot be opened reads as empty, the same as one with nothing in it. Where a test
// must know that a file was never written, it asks QFile::exists instead.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Counts at the take's rate, whatever rate the synthesiser's own file had: TakeProcessor::rate
// samples make one second, half as many 0.5.
double seconds(const std::vector<std::int16_t> &samples)
{
    return double(samples.size()) / TakeProcessor::rate;
}

} // namespace

// Two kinds of test share this class. Some run the synthesisers installed on the machine and fail,
// rather than skip, when these are absent. The others put a shell script in a temporary folder and
// look only there, or name it as the voice's program, so what the machine has installed does not
// matter to them.
class MachineVoiceTest : public QObject
{
    Q_OBJECT

private slots:
    // espeak-ng is among the test packages: its voices are listed once each, by their own names.
    void espeakVoicesAreListed()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("espeak-ng")).isEmpty(),
                 "espeak-ng is not installed (./build.sh test installs it)");
        const QList<Voice> voices = MachineVoice::installed();
        QStringList languages;
        // Festival may be installed as well and also speaks Catalan. Counting its voices would
        // make ca appear twice and fail the check for duplicates below.
        for (const Voice &v : voices)
            if (v.synthesiser == Voice::Synthesiser::EspeakNg)
                languages << v.language;
        QVERIFY2(languages.size() > 50, qPrintable(languages.join(u' ')));
        // removeDuplicates returns how many entries it took out, so 0 means that each language was
        // listed once.
        QCOMPARE(languages.removeDuplicates(), 0);
        for (const char *language : {"es", "de", "pt-br", "pl", "ar", "cmn", "ca"})
            QVERIFY2(languages.contains(QLatin1String(language)), language);
        // The whole list is searched with a locale's name. The listed languages are written like
        // es or pt-br, so es_ES has to be matched to one of those forms.
        const std::optional<Voice> spanish = MachineVoice::forLanguage(voices, QStringLiteral("es_ES"));
        QVERIFY(spanish);
        QVERIFY2(spanish->name.startsWith(QStringLiteral("español")), qPrintable(spanish->name));
        QVERIFY2(spanish->name.endsWith(QStringLiteral("espeak-ng")), qPrintable(spanish->name));
        // Mandarin is listed as cmn, so a plain comparison with zh would find nothing here.
        QVERIFY(MachineVoice::forLanguage(voices, QStringLiteral("zh_CN")));
    }

    void noSynthesiserNoVoice()
    {
        QTemporaryDir empty;
        // The folders given take the place of the usual search, so the result is empty even where
        // espeak-ng is installed.
        QVERIFY(MachineVoice::installed({empty.path()}).isEmpty());
    }

    void whichVoiceSaysALanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("found");

        QTest::addRow("exactly") << "de"
                                 << "de";
        // Both the separator and the case differ between pt_BR and pt-br, and the match has to
        // bridge the two.
        QTest::addRow("with its country") << "pt_BR"
                                          << "pt-br";
        QTest::addRow("its language, when the country has none") << "de_AT"
                                                                 << "de";
        QTest::addRow("another country: the language's own") << "pt_PT"
                                                             << "pt";
        QTest::addRow("by another name it says") << "zh_CN"
                                                 << "cmn";
        QTest::addRow("Catalan: Festival's before espeak-ng's") << "ca"
                                                                << "festival ca";
        QTest::addRow("none") << "xx"
                              << "";
    }

    void whichVoiceSaysALanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, found);
        // The order matters to the rows. Two voices have the language ca, and pt stands before
        // pt-br, so a search that stopped at the first voice sharing the language part would
        // answer pt for pt_BR. There is no de-at, which makes de_AT fall back to de, and zh is
        // known only through what cmn lists in alsoFor.
        const QList<Voice> voices{voice(QStringLiteral("ca"), {}, Voice::Synthesiser::Festival),
                                  voice(QStringLiteral("ca")),
                                  voice(QStringLiteral("cmn"), {QStringLiteral("zh-cmn"), QStringLiteral("zh")}),
                                  voice(QStringLiteral("de")),
                                  voice(QStringLiteral("pt")),
                                  voice(QStringLiteral("pt-br"))};
        const std::optional<Voice> chosen = MachineVoice::forLanguage(voices, language);
        // The language alone cannot tell the two Catalan voices apart, so Festival's gets a
        // prefix: its ca becomes "festival ca", while espeak-ng's would stay "ca" and fail the
        // row.
        const QString got = !chosen                               ? QString()
            : chosen->synthesiser == Voice::Synthesiser::Festival ? QStringLiteral("festival ") + chosen->language
                                                                  : chosen->language;
        QCOMPARE(got, found);
    }

    // Said by the real synthesisers, the word is trimmed and as loud as the words Tessary ships.
    void saysAWordAsLoudAsThePack_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("word");
        // Carried as an int, which a test column can hold and a failure can print. The enum is
        // scoped, so each row casts it explicitly.
        QTest::addColumn<int>("synthesiser");

        QTest::addRow("Spanish, espeak-ng") << "es"
                                            << "gato" << int(Voice::Synthesiser::EspeakNg);
        QTest::addRow("Polish, espeak-ng") << "pl"
                                           << "żaba" << int(Voice::Synthesiser::EspeakNg);
        QTest::addRow("Chinese, espeak-ng") << "zh_CN"
                                            << "苹果" << int(Voice::Synthesiser::EspeakNg);
        QTest::addRow("Arabic, espeak-ng") << "ar"
                                           << "قطة" << int(Voice::Synthesiser::EspeakNg);
        // Needs Ona installed: with espeak-ng alone, ca would still find a voice, but the
        // comparison of synthesisers would fail.
        QTest::addRow("Catalan, Festival's Ona") << "ca"
                                                 << "plàtan" << int(Voice::Synthesiser::Festival);
    }

    void saysAWordAsLoudAsThePack()
    {
        QFETCH(QString, language);
        QFETCH(QString, word);
        QFETCH(int, synthesiser);

        const std::optional<Voice> chosen = MachineVoice::forLanguage(MachineVoice::installed(), language);
        QVERIFY2(chosen, "no voice installed for the language (./build.sh test installs espeak-ng and Ona)");
        QCOMPARE(int(chosen->synthesiser), synthesiser);
        const Result<std::vector<std::int16_t>> said = MachineVoice::say(*chosen, word);
        QVERIFY2(said.done(), qPrintable(said.message()));
        // Wide bounds, as the length depends on the voice. They catch a sound cut to almost
        // nothing and one with long silence left around the word.
        QVERIFY2(seconds(said.value()) > 0.2 && seconds(said.value()) < 2.5,
                 qPrintable(QString::number(seconds(said.value()))));
        std::vector<double> scaled;
        // Brings 16-bit samples to the range from -1 to 1 that the loudness functions are given:
        // 16384 becomes 0.5 and -32768 becomes -1.
        for (std::int16_t s : said.value())
            scaled.push_back(s / 32768.0);
        // Loudness is held from both sides, within 1 of the target. The peak below is held only
        // from above, since a word may reach its loudness without coming near the ceiling.
        QVERIFY(std::abs(Loudness::integrated(scaled, TakeProcessor::rate) - TakeProcessor::targetLufs) < 1.0);
        QVERIFY(Loudness::peakDb(scaled) <= TakeProcessor::ceilingDb + 0.1);
    }

    // However the word is written, it reaches the synthesiser as the text it reads and never as
    // one of its arguments: a word beginning with a dash or holding a shell's signs is a word.
    void theWordGoesInAsText_data()
    {
        QTest::addColumn<QString>("word");

        QTest::addRow("a plain word") << "gato";
        // To espeak-ng, -w names the file to write, so taken as an option this word would send the
        // sound elsewhere.
        QTest::addRow("like an option") << "-w /tmp/elsewhere.wav";
        // If a shell expanded this, it would create a file named said, which the test looks for at
        // the end.
        QTest::addRow("a shell's signs") << "$(touch said) `ls` ; \"x\" 'y'";
        QTest::addRow("another script") << "猫";
    }

    void theWordGoesInAsText()
    {
        QFETCH(QString, word);
        QTemporaryDir root;
        const QString tone = root.filePath(QStringLiteral("tone.wav"));
        QVERIFY(FakeSynthesiser::saveWord(tone, 16000));
        // One script answers both calls. Asked for --voices, it prints a heading and a single
        // voice in espeak-ng's table form; otherwise it copies the tone to the output file, as if
        // it had spoken.
        QVERIFY(
            FakeSynthesiser::make(root.path(), QStringLiteral("espeak-ng"),
                                  QStringLiteral("case \"$first\" in --voices) printf ' Pty Language\\n 5  es  --/M  "
                                                 "Spanish  roa/es\\n' ;; *) cp '%1' \"$out\" ;; esac")
                                      .arg(tone)));
        const QList<Voice> voices = MachineVoice::installed({root.filePath(QStringLiteral("bin"))});
        QCOMPARE(voices.size(), 1);
        // The voice is taken from the language column, not from the name Spanish or the file
        // roa/es. It is what follows -v in the arguments checked below.
        QCOMPARE(voices.first().voice, QStringLiteral("es"));
        const Result<std::vector<std::int16_t>> said = MachineVoice::say(voices.first(), word);
        QVERIFY2(said.done(), qPrintable(said.message()));
        // The tone, read at 16 kHz and given back at the take's rate.
        QVERIFY2(std::abs(seconds(said.value()) - 0.5) < 0.15, qPrintable(QString::number(seconds(said.value()))));
        // The word arrives whole, in UTF-8, with one newline after it.
        QCOMPARE(contents(root.filePath(QStringLiteral("input"))), word.toUtf8() + '\n');
        const QStringList arguments =
            QString::fromUtf8(contents(root.filePath(QStringLiteral("arguments")))).split(u'\n', Qt::SkipEmptyParts);
        // Only the first five are compared, as the rest depend on the temporary folder. With -b 1
        // espeak-ng reads its input as UTF-8, and --stdin makes it take the text from there.
        QCOMPARE(arguments.mid(0, 5), (QStringList{"-v", "es", "-b", "1", "--stdin"}));
        QVERIFY(!arguments.contains(word));
        QVERIFY(!QFile::exists(QStringLiteral("said")));
    }

    // Festival's Ona is found beside its program, comes first for Catalan, and reads the word
    // in ISO 8859-15; a word with letters it has not is refused before it runs.
    void festivalReadsLatinLetters()
    {
        QTemporaryDir root;
        const QString tone = root.filePath(QStringLiteral("tone.wav"));
        QVERIFY(FakeSynthesiser::saveWord(tone, 22050));
        QVERIFY(FakeSynthesiser::make(root.path(), QStringLiteral("text2wave"),
                                      QStringLiteral("cp '%1' \"$out\"").arg(tone)));
        // The voice is recognised by this folder, found from bin by way of its parent. The folder
        // stays empty here, so its being there is enough.
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("share/festival/voices/catalan/upc_ca_ona_hts"))));
        const QList<Voice> voices = MachineVoice::installed({root.filePath(QStringLiteral("bin"))});
        QCOMPARE(voices.size(), 1);
        QCOMPARE(int(voices.first().synthesiser), int(Voice::Synthesiser::Festival));
        QCOMPARE(voices.first().language, QStringLiteral("ca"));

        const Result<std::vector<std::int16_t>> said = MachineVoice::say(voices.first(), QStringLiteral("plàtan"));
        QVERIFY2(said.done(), qPrintable(said.message()));
        // In ISO 8859-15 à is the single byte E0, where UTF-8 would give two. A hex escape runs on
        // through any hex digits after it; the t ends this one.
        QCOMPARE(contents(root.filePath(QStringLiteral("input"))), QByteArray("pl\xe0tan\n"));
        QVERIFY(QString::fromUtf8(contents(root.filePath(QStringLiteral("arguments"))))
                    .contains(QStringLiteral("(voice_upc_ca_ona_hts)")));
        // A typed apostrophe, and the l with its middle dot as one letter, as Catalan writes them.
        QVERIFY(MachineVoice::say(voices.first(), QStringLiteral("l\u2019aigua")).done());
        // U+2019 has no place in ISO 8859-15, so it is turned into the plain apostrophe.
        QCOMPARE(contents(root.filePath(QStringLiteral("input"))), QByteArray("l'aigua\n"));
        QVERIFY(MachineVoice::say(voices.first(), QStringLiteral("co\u0140lecci\u00f3")).done());
        // The one letter U+0140 becomes two bytes, l and the middle dot B7, and ó becomes F3.
        QCOMPARE(contents(root.filePath(QStringLiteral("input"))), QByteArray("col\xb7lecci\xf3\n"));

        // The words said above left their input here. Unless it is removed, the last check would
        // find that file and could not show that the refused word never reached the program.
        QFile::remove(root.filePath(QStringLiteral("input")));
        const Result<std::vector<std::int16_t>> refused = MachineVoice::say(voices.first(), QStringLiteral("猫"));
        QVERIFY(!refused.done());
        QVERIFY(!QFile::exists(root.filePath(QStringLiteral("input"))));
    }

    // What goes wrong is said, never kept as a voice.
    void aSynthesiserThatFails_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("said");

        QTest::addRow("it fails") << "echo 'no such voice' >&2; exit 1"
                                  << "gato"
                                  << "no such voice";
        QTest::addRow("it makes no file") << "true"
                                          << "gato"
                                          << "gave no sound";
        QTest::addRow("not a sound") << "echo hello > \"$out\""
                                     << "gato"
                                     << "gave no sound";
        // The rows are made before the test has its folder, so the script finds the silence from
        // its own place: $0 is in bin, and the file lies one level up.
        QTest::addRow("silence") << "cp \"$(dirname \"$0\")/../silence.wav\" \"$out\""
                                 << "gato"
                                 << "gave no sound";
        // The script would succeed without a sound, so a message about the word shows that blank
        // text is caught before a missing sound is reported.
        QTest::addRow("no word") << "true"
                                 << "   "
                                 << "no word";
    }

    void aSynthesiserThatFails()
    {
        QFETCH(QString, body);
        QFETCH(QString, word);
        QFETCH(QString, said);
        QTemporaryDir root;
        QVERIFY(WavWriter::save(root.filePath(QStringLiteral("silence.wav")), WavWriter::tone(22050, 500, {440}, 0)));
        QVERIFY(FakeSynthesiser::make(root.path(), QStringLiteral("espeak-ng"), body));
        // The voice is put together by hand because these scripts print no list of voices for
        // installed() to read.
        Voice espeak = voice(QStringLiteral("es"));
        espeak.program = root.filePath(QStringLiteral("bin/espeak-ng"));
        const Result<std::vector<std::int16_t>> result = MachineVoice::say(espeak, word);
        QVERIFY(!result.done());
        QVERIFY2(result.message().contains(said), qPrintable(result.message()));
    }
};

// No test here opens a window, so a core application is enough and no display is needed.
QTEST_GUILESS_MAIN(MachineVoiceTest)
#include "MachineVoiceTest.moc"
