// The recording rules without a device: loudness as measured, what becomes of a take, the WAV
// files written, the walk through the words and the level meter.

#include "TakeSynth.h"
#include "media/WavDecoder.h"
#include "media/WavWriter.h"
#include "tools/tessary-record/Loudness.h"
#include "tools/tessary-record/Microphone.h"
#include "tools/tessary-record/RecordAllSteps.h"
#include "tools/tessary-record/RecorderSteps.h"
#include "tools/tessary-record/TakeProcessor.h"
#include "tools/tessary-record/VoiceWav.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

std::vector<double> sine(double hz, double seconds, double amplitude, int rate = 22050)
{
    std::vector<double> out(std::size_t(seconds * rate));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = amplitude * std::sin(2 * M_PI * hz * double(i) / rate);
    return out;
}

std::vector<double> toDouble(const std::vector<std::int16_t> &samples)
{
    return {samples.begin(), samples.end()};
}

double power(const std::vector<double> &samples, double hz)
{
    return TakeSynth::power(samples, hz, TakeSynth::rate);
}

using Verdict = TakeProcessor::Verdict;

void walk(RecordAllSteps &steps, const QString &events)
{
    for (const QChar event : events) {
        switch (event.toLatin1()) {
        case 'R':
            steps.recording();
            break;
        case 'U':
            steps.stopped(true);
            break;
        case 'X':
            steps.stopped(false);
            break;
        case 'K':
            steps.keptTake();
            break;
        case 'N':
            steps.skip();
            break;
        }
    }
}

} // namespace

class TakeRulesTest : public QObject
{
    Q_OBJECT

private slots:
    // The K-weighting at 48 kHz is the standard's published pair of filters.
    void kWeightingMatchesThePublishedFilters()
    {
        const Biquad::Coefficients shelf = Loudness::shelfStage(48000);
        const Biquad::Coefficients highPass = Loudness::highPassStage(48000);
        const double published[] = {
            1.53512485958697,  -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585, 1, -2, 1,
            -1.99004745483398, 0.99007225036621};
        const double ours[] = {shelf.b0,    shelf.b1,    shelf.b2,    shelf.a1,    shelf.a2,
                               highPass.b0, highPass.b1, highPass.b2, highPass.a1, highPass.a2};
        for (std::size_t i = 0; i < std::size(ours); ++i)
            QVERIFY2(std::abs(ours[i] - published[i]) < 1e-9,
                     qPrintable(QStringLiteral("%1: %2").arg(i).arg(ours[i], 0, 'g', 15)));
    }

    void loudness_data()
    {
        QTest::addColumn<std::vector<double>>("samples");
        QTest::addColumn<double>("lufs");
        QTest::addColumn<double>("within");

        QTest::addRow("997 Hz at full scale") << sine(997, 1.0, 1.0) << -3.01 << 0.05;
        QTest::addRow("997 Hz 20 dB down") << sine(997, 1.0, 0.1) << -23.01 << 0.05;
        QTest::addRow("shorter than one block") << sine(997, 0.2, 0.5) << -9.03 << 0.1;
        std::vector<double> thenSilence = sine(997, 1.0, 0.5);
        thenSilence.resize(thenSilence.size() + 2 * 22050, 0.0);
        // Of its ten blocks with sound, three reach past its end (by 1/4, 1/2, 3/4) and still count.
        QTest::addRow("silence after it is gated out") << thenSilence << -9.03 + 10 * std::log10(0.85) << 0.05;
        std::vector<double> withQuiet = sine(997, 1.0, 0.5);
        for (double s : sine(997, 1.0, 0.005))
            withQuiet.push_back(s);
        QTest::addRow("a part 40 dB down is gated out") << withQuiet << -9.03 + 10 * std::log10(0.85) << 0.05;
        QTest::addRow("silence") << std::vector<double>(22050, 0.0) << -std::numeric_limits<double>::infinity() << 0.0;
        QTest::addRow("nothing") << std::vector<double>{} << -std::numeric_limits<double>::infinity() << 0.0;
    }

    void loudness()
    {
        QFETCH(std::vector<double>, samples);
        QFETCH(double, lufs);
        QFETCH(double, within);
        const double measured = Loudness::integrated(samples, 22050);
        if (std::isinf(lufs))
            QVERIFY2(std::isinf(measured) && measured < 0, qPrintable(QString::number(measured)));
        else
            QVERIFY2(std::abs(measured - lufs) <= within, qPrintable(QString::number(measured)));
    }

    // As the ear: high notes count more than middle ones, rumble much less.
    void loudnessWeighsFrequenciesLikeTheEar()
    {
        const double middle = Loudness::integrated(sine(1000, 1.0, 0.25), 22050);
        const double high = Loudness::integrated(sine(5000, 1.0, 0.25), 22050);
        const double rumble = Loudness::integrated(sine(25, 1.0, 0.25), 22050);
        QVERIFY2(high - middle > 3 && high - middle < 4.5, qPrintable(QString::number(high - middle)));
        QVERIFY2(middle - rumble > 3, qPrintable(QString::number(middle - rumble)));
    }

    void takes_data()
    {
        QTest::addColumn<std::vector<std::int16_t>>("raw");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<double>("spoken"); // seconds of sound found; -1: not looked at

        QTest::addRow("nothing at all") << std::vector<std::int16_t>{} << int(Verdict::Silent) << -1.0;
        QTest::addRow("digital silence") << TakeSynth().take() << int(Verdict::Silent) << -1.0;
        QTest::addRow("hiss alone") << TakeSynth().noise(-40).take() << int(Verdict::Silent) << -1.0;
        QTest::addRow("a word too faint to hear")
            << TakeSynth().word(1.0, 0.6, -62).take() << int(Verdict::Silent) << -1.0;
        QTest::addRow("a word drowned in hiss")
            << TakeSynth().noise(-30).word(1.0, 0.6, -30).take() << int(Verdict::Silent) << -1.0;
        QTest::addRow("a word") << TakeSynth().noise(-65).word(1.0, 0.6, -12).take() << int(Verdict::Kept) << 0.6;
        QTest::addRow("a quiet word") << TakeSynth().noise(-75).word(1.0, 0.6, -40).take() << int(Verdict::Kept) << 0.6;
        QTest::addRow("a word in hum") << TakeSynth().noise(-65).tone(0, 3.0, -30, 50).word(0.5, 0.8, -10).take()
                                       << int(Verdict::Kept) << 0.8;
        QTest::addRow("two syllables") << TakeSynth().noise(-65).word(0.8, 0.25, -12).word(1.2, 0.3, -14, 300).take()
                                       << int(Verdict::Kept) << 0.7;
        QTest::addRow("clicks of the mouse around a word")
            << TakeSynth().noise(-65).click(0.05).word(1.0, 0.5, -15).click(2.9).take() << int(Verdict::Kept) << 0.5;
        // "sheep": the p's release after its hold, 35 dB under the vowel and shorter than a click.
        QTest::addRow("a word ending in a quiet release")
            << TakeSynth().noise(-65).word(1.0, 0.4, -12).word(1.5, 0.04, -50, 2500).take() << int(Verdict::Kept)
            << 0.54;
        QTest::addRow("a faint knock well after a word")
            << TakeSynth().noise(-65).word(1.0, 0.4, -12).word(1.8, 0.04, -50, 2500).take() << int(Verdict::Kept)
            << 0.4;
        QTest::addRow("a word cut off by the end")
            << TakeSynth().noise(-65).word(2.6, 1.0, -12).take() << int(Verdict::Kept) << 0.4;
        QTest::addRow("a word at the very start")
            << TakeSynth().word(0.0, 0.5, -12).take() << int(Verdict::Kept) << 0.5;
        QTest::addRow("shortest word") << TakeSynth().noise(-65).word(1.0, 0.17, -12).take() << int(Verdict::Kept)
                                       << 0.17;
        QTest::addRow("too short") << TakeSynth().noise(-65).word(1.0, 0.1, -12).take() << int(Verdict::TooShort)
                                   << 0.1;
        QTest::addRow("a click alone") << TakeSynth().noise(-65).click(1.0).take() << int(Verdict::TooShort) << 0.0;
        QTest::addRow("clipped") << TakeSynth().word(1.0, 0.5, +6).take() << int(Verdict::Clipped) << -1.0;
        QTest::addRow("clipped a little, for a moment")
            << TakeSynth().noise(-65).word(1.0, 0.5, -12).click(1.2, +12).take() << int(Verdict::Kept) << 0.5;
        QTest::addRow("a word up to the edge of full scale")
            << TakeSynth().word(1.0, 0.5, -0.3).take() << int(Verdict::Kept) << 0.5;
    }

    void takes()
    {
        QFETCH(std::vector<std::int16_t>, raw);
        QFETCH(int, verdict);
        QFETCH(double, spoken);

        const TakeProcessor::Take take = TakeProcessor::process(raw);
        QCOMPARE(int(take.verdict), verdict);
        if (spoken >= 0)
            QVERIFY2(std::abs(take.spokenSeconds - spoken) <= 0.03, qPrintable(QString::number(take.spokenSeconds)));
        if (!take.kept()) {
            QVERIFY(take.samples.empty());
            QVERIFY(!TakeProcessor::refusal(take.verdict).isEmpty());
            return;
        }
        // Trimmed to the sound with at most a margin each side, at the pack's loudness, below
        // the ceiling, with no step at either end.
        const double seconds = double(take.samples.size()) / TakeProcessor::rate;
        QVERIFY2(seconds >= take.spokenSeconds
                     && seconds <= take.spokenSeconds
                             + 2 * (TakeProcessor::marginSeconds + TakeProcessor::edgeStepSeconds) + 0.001,
                 qPrintable(QStringLiteral("%1 s kept of %2 s spoken").arg(seconds).arg(take.spokenSeconds)));
        const std::vector<double> kept = toDouble(take.samples);
        const double lufs = Loudness::integrated(std::vector<double>(kept.begin(), kept.end()), TakeProcessor::rate)
            - 20 * std::log10(32768.0);
        QVERIFY2(std::abs(lufs - TakeProcessor::targetLufs) <= 0.15, qPrintable(QString::number(lufs)));
        QVERIFY2(std::abs(take.loudness - lufs) <= 0.05, qPrintable(QString::number(take.loudness)));
        QVERIFY2(take.peakDb <= TakeProcessor::ceilingDb + 0.01, qPrintable(QString::number(take.peakDb)));
        QVERIFY(std::abs(take.samples.front()) < 100 && std::abs(take.samples.back()) < 100);
    }

    // The whole word is kept, its soft edges too, with the margin before its first sound and
    // after its last; a knock further away stays out. onset and release: where the word's
    // first sound begins and its last one ends.
    void wholeWordWithItsMargins_data()
    {
        QTest::addColumn<std::vector<std::int16_t>>("raw");
        QTest::addColumn<double>("onset");
        QTest::addColumn<double>("release");

        QTest::addRow("a hissed onset and a soft final p, as in sheep")
            << TakeSynth().noise(-75).hiss(1.0, 0.12, -55).word(1.12, 0.3, -12).hiss(1.48, 0.03, -56).take() << 1.0
            << 1.51;
        QTest::addRow("a final t after its closure, as in cat")
            << TakeSynth().noise(-75).hiss(1.0, 0.02, -30).word(1.05, 0.25, -12).hiss(1.38, 0.04, -58).take() << 1.0
            << 1.42;
        QTest::addRow("a hum swelling into the word, a vowel fading out")
            << TakeSynth().noise(-75).swell(1.0, 0.2, -64, -12).word(1.2, 0.3, -12).swell(1.5, 0.25, -12, -64).take()
            << 1.0 << 1.75;
        QTest::addRow("in a noisier room")
            << TakeSynth().noise(-55).hiss(1.0, 0.1, -47).word(1.1, 0.3, -12).hiss(1.45, 0.03, -47).take() << 1.0
            << 1.48;
        QTest::addRow("in digital silence, as from a null sink")
            << TakeSynth().swell(1.0, 0.15, -70, -12).word(1.15, 0.3, -12).hiss(1.5, 0.03, -62).take() << 1.0 << 1.53;
        QTest::addRow("a noisy room after a stream's silent start")
            << TakeSynth().noise(-55).silence(0, 0.4).hiss(1.0, 0.1, -47).word(1.1, 0.3, -12).take() << 1.0 << 1.4;
        QTest::addRow("a knock half a second before stays out")
            << TakeSynth().noise(-75).click(0.45, -20).hiss(1.0, 0.1, -55).word(1.1, 0.4, -12).take() << 1.0 << 1.5;
    }

    void wholeWordWithItsMargins()
    {
        QFETCH(std::vector<std::int16_t>, raw);
        QFETCH(double, onset);
        QFETCH(double, release);
        const TakeProcessor::Take take = TakeProcessor::process(raw);
        QVERIFY2(take.kept(), qPrintable(TakeProcessor::refusal(take.verdict)));
        QCOMPARE(take.to - take.from, take.samples.size());
        const double before = onset - double(take.from) / TakeProcessor::rate;
        const double after = double(take.to) / TakeProcessor::rate - release;
        const QByteArray said = QStringLiteral("%1 ms before the word, %2 ms after it")
                                    .arg(before * 1000, 0, 'f', 1)
                                    .arg(after * 1000, 0, 'f', 1)
                                    .toLatin1();
        // The margin, and at most a frame and a step more: the take is still trimmed.
        const double most = TakeProcessor::marginSeconds + TakeProcessor::frameSeconds + TakeProcessor::edgeStepSeconds
            + 0.001;
        QVERIFY2(before >= TakeProcessor::marginSeconds && before <= most, said.constData());
        QVERIFY2(after >= TakeProcessor::marginSeconds && after <= most, said.constData());
        QVERIFY2(std::abs(take.spokenSeconds - (release - onset))
                     <= TakeProcessor::frameSeconds + TakeProcessor::edgeStepSeconds,
                 qPrintable(QString::number(take.spokenSeconds)));
        QVERIFY(!take.endsInSound);
    }

    // A take that ends while the word still sounds is told from one that ends after it.
    void endsInSound_data()
    {
        QTest::addColumn<std::vector<std::int16_t>>("raw");
        QTest::addColumn<bool>("endsInSound");
        QTest::addRow("a word cut off by the end") << TakeSynth().noise(-65).word(2.6, 1.0, -12).take() << true;
        QTest::addRow("a soft hiss running into the end")
            << TakeSynth().noise(-65).word(2.4, 0.5, -12).hiss(2.9, 0.2, -52).take() << true;
        QTest::addRow("a word ending 30 ms before the end")
            << TakeSynth().noise(-65).word(2.47, 0.5, -12).take() << false;
        QTest::addRow("a word, then a knock just before the end")
            << TakeSynth().noise(-65).word(2.5, 0.4, -12).click(2.95).take() << false;
        QTest::addRow("a word in the middle") << TakeSynth().noise(-65).word(1.0, 0.5, -12).take() << false;
    }

    void endsInSound()
    {
        QFETCH(std::vector<std::int16_t>, raw);
        QFETCH(bool, endsInSound);
        const TakeProcessor::Take take = TakeProcessor::process(raw);
        QVERIFY(take.kept());
        QCOMPARE(take.endsInSound, endsInSound);
    }

    // The high-pass takes the hum down and leaves the voice: their ratio improves by the
    // filter's cut at 50 Hz (about 8 dB) and the voice's harmonics keep their balance.
    void humIsCutVoiceKept()
    {
        const std::vector<std::int16_t> raw = TakeSynth().tone(0, 3.0, -30, 50).word(0.5, 2.0, -10).take();
        const TakeProcessor::Take take = TakeProcessor::process(raw);
        QVERIFY(take.kept());
        const std::vector<double> before(raw.begin() + 22050, raw.begin() + 22050 * 2);
        const std::vector<double> after(take.samples.begin() + 22050 / 2, take.samples.begin() + 22050 * 3 / 2);
        const double humBefore = 10 * std::log10(power(before, 50) / power(before, 220));
        const double humAfter = 10 * std::log10(power(after, 50) / power(after, 220));
        QVERIFY2(humBefore - humAfter > 7,
                 qPrintable(QStringLiteral("%1 dB, then %2 dB").arg(humBefore).arg(humAfter)));
        const double harmonicsBefore = 10 * std::log10(power(before, 660) / power(before, 220));
        const double harmonicsAfter = 10 * std::log10(power(after, 660) / power(after, 220));
        QVERIFY2(std::abs(harmonicsBefore - harmonicsAfter) < 0.5,
                 qPrintable(QStringLiteral("%1 dB, then %2 dB").arg(harmonicsBefore).arg(harmonicsAfter)));
    }

    void refusalsSayWhatToDo()
    {
        QCOMPARE(TakeProcessor::refusal(Verdict::Silent),
                 QStringLiteral("Nothing was heard: check the microphone and speak closer."));
        QVERIFY(TakeProcessor::refusal(Verdict::Clipped).contains(QLatin1String("too loud")));
        QVERIFY(TakeProcessor::refusal(Verdict::TooShort).contains(QLatin1String("too short")));
        QVERIFY(TakeProcessor::refusal(Verdict::Kept).isEmpty());
    }

    // The target is the loudness of the words Tessary ships: their median, measured the same way.
    void targetIsTheShippedWordsLoudness()
    {
        const QDir sounds(qEnvironmentVariable("TESSARY_SOURCE_DIR") + QStringLiteral("/content/sounds"));
        std::vector<double> measured;
        const SampleFormat mono16{AUDIO_S16SYS, 1, TakeProcessor::rate};
        for (const QString &name : sounds.entryList({QStringLiteral("*.wav")})) {
            if (name == QLatin1String("ding.wav") || name == QLatin1String("boing.wav"))
                continue;
            QFile file(sounds.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const std::optional<WavDecoder::Samples> decoded = WavDecoder::decode(file.readAll(), mono16);
            QVERIFY2(decoded, qPrintable(name));
            std::vector<double> samples(decoded->size() / 2);
            for (std::size_t i = 0; i < samples.size(); ++i)
                samples[i] = reinterpret_cast<const std::int16_t *>(decoded->data())[i] / 32768.0;
            measured.push_back(Loudness::integrated(samples, TakeProcessor::rate));
        }
        QVERIFY(measured.size() >= 90);
        std::sort(measured.begin(), measured.end());
        const double median = measured[measured.size() / 2];
        qInfo("shipped words: %zu, loudness %.2f to %.2f LUFS, median %.2f", measured.size(), measured.front(),
              measured.back(), median);
        QVERIFY2(std::abs(median - TakeProcessor::targetLufs) <= 0.25, qPrintable(QString::number(median)));
    }

    void wavFilesReadBackAndNameTheirMaker_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("recorded");

        const std::vector<std::int16_t> samples = TakeSynth(0.3).word(0, 0.3, -6).take();
        const QByteArray ours = VoiceWav::encode(samples, 22050);
        QTest::addRow("written by tessary-record") << ours << true;
        QTest::addRow("odd length") << VoiceWav::encode({1, 2, 3}, 22050) << true;
        QTest::addRow("a plain WAV") << WavWriter::bytes(WavWriter::tone(22050, 100, {440})) << false;
        QByteArray other = ours;
        other.replace("tessary-record", "some-other-tool");
        QTest::addRow("made by other software") << other << false;
        QTest::addRow("cut short before its INFO") << ours.left(ours.size() - 20) << false;
        QTest::addRow("not a WAV") << QByteArray("RIFF\x10\0\0\0AVI LIST", 16) << false;
        QTest::addRow("empty") << QByteArray() << false;
        QByteArray hugeChunk = ours;
        hugeChunk[40] = '\xff', hugeChunk[41] = '\xff', hugeChunk[42] = '\xff', hugeChunk[43] = '\x7f';
        QTest::addRow("a chunk size past the end") << hugeChunk << false;
    }

    void wavFilesReadBackAndNameTheirMaker()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, recorded);
        QCOMPARE(VoiceWav::isRecorded(bytes), recorded);
    }

    // The program's own decoder reads a written take back sample for sample.
    void writtenTakeDecodesToItsSamples()
    {
        const std::vector<std::int16_t> samples = TakeSynth(0.5).word(0, 0.5, -6).take();
        const std::optional<WavDecoder::Samples> decoded = WavDecoder::decode(VoiceWav::encode(samples, 22050),
                                                                              SampleFormat{AUDIO_S16LSB, 1, 22050});
        QVERIFY(decoded);
        QCOMPARE(decoded->size(), samples.size() * 2);
        QVERIFY(std::memcmp(decoded->data(), samples.data(), decoded->size()) == 0);
    }

    // Actions: R record, S stop with a take kept, X stop with the take refused, K keep,
    // N skip, B back. Then the word, the phase and the buttons (record, stop, play, keep, skip,
    // back as 0/1).
    void stepsThroughTheWords_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<bool>("canRecord");
        QTest::addColumn<QString>("actions");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("phase");
        QTest::addColumn<QString>("buttons");

        using P = RecorderSteps::Phase;
        QTest::addRow("start") << 3 << true << "" << 0 << int(P::Waiting) << "101010";
        QTest::addRow("recording") << 3 << true << "R" << 0 << int(P::Recording) << "010000";
        QTest::addRow("nothing moves while recording") << 3 << true << "RNBK" << 0 << int(P::Recording) << "010000";
        QTest::addRow("a take") << 3 << true << "RS" << 0 << int(P::HasTake) << "101110";
        QTest::addRow("a refused take") << 3 << true << "RX" << 0 << int(P::Waiting) << "101010";
        QTest::addRow("kept: next word") << 3 << true << "RSK" << 1 << int(P::Waiting) << "101011";
        QTest::addRow("keep twice keeps once") << 3 << true << "RSKK" << 1 << int(P::Waiting) << "101011";
        QTest::addRow("skip drops the take") << 3 << true << "RSN" << 1 << int(P::Waiting) << "101011";
        QTest::addRow("back") << 3 << true << "NB" << 0 << int(P::Waiting) << "101010";
        QTest::addRow("last word") << 3 << true << "NN" << 2 << int(P::Waiting) << "101001";
        QTest::addRow("no skipping past the last") << 3 << true << "NNN" << 2 << int(P::Waiting) << "101001";
        QTest::addRow("kept the last: stays") << 3 << true << "NNRSK" << 2 << int(P::Waiting) << "101001";
        QTest::addRow("one word") << 1 << true << "" << 0 << int(P::Waiting) << "101000";
        QTest::addRow("no microphone") << 3 << false << "" << 0 << int(P::Waiting) << "001010";
        QTest::addRow("no microphone: record does nothing") << 3 << false << "RS" << 0 << int(P::Waiting) << "001010";
        QTest::addRow("no microphone: skip") << 3 << false << "N" << 1 << int(P::Waiting) << "001011";
    }

    void stepsThroughTheWords()
    {
        QFETCH(int, items);
        QFETCH(bool, canRecord);
        QFETCH(QString, actions);
        QFETCH(int, index);
        QFETCH(int, phase);
        QFETCH(QString, buttons);

        RecorderSteps steps(items, canRecord);
        for (const QChar action : actions) {
            switch (action.toLatin1()) {
            case 'R':
                steps.record();
                break;
            case 'S':
                steps.stop(true);
                break;
            case 'X':
                steps.stop(false);
                break;
            case 'K':
                steps.kept();
                break;
            case 'N':
                steps.skip();
                break;
            case 'B':
                steps.back();
                break;
            }
        }
        QCOMPARE(steps.index(), index);
        QCOMPARE(int(steps.phase()), phase);
        const RecorderSteps::Buttons on = steps.buttons();
        QString shown;
        for (bool b : {on.record, on.stop, on.play, on.keep, on.skip, on.back})
            shown += b ? QLatin1Char('1') : QLatin1Char('0');
        QCOMPARE(shown, buttons);
    }

    // Record all's keys, in each phase: R, Enter, Space, S, Escape, each as the letter of the
    // action it asks for (None, Record, stop and Keep, stop and Play, Play, Keep, Skip, Finish).
    void recordAllKeys_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("phase");
        QTest::addColumn<QString>("actions");

        using P = RecordAllSteps::Phase;
        QTest::addRow("waiting: R or Enter records") << "" << int(P::Waiting) << "RRPSF";
        QTest::addRow("recording: Enter keeps, Space plays back") << "R" << int(P::Recording) << "-KQSF";
        QTest::addRow("a take: Enter keeps, R records again") << "RU" << int(P::HasTake) << "RkPSF";
        QTest::addRow("a take refused: as before it") << "RX" << int(P::Waiting) << "RRPSF";
        QTest::addRow("done: Enter or Escape goes back") << "N" << int(P::Done) << "-F--F";
    }

    void recordAllKeys()
    {
        QFETCH(QString, before);
        QFETCH(int, phase);
        QFETCH(QString, actions);

        RecordAllSteps steps({4});
        walk(steps, before);
        QCOMPARE(int(steps.phase()), phase);
        using A = RecordAllSteps::Action;
        using K = RecordAllSteps::Key;
        const std::pair<QChar, A> letters[] = {{u'-', A::None},        {u'R', A::Record}, {u'K', A::StopAndKeep},
                                               {u'Q', A::StopAndPlay}, {u'P', A::Play},   {u'k', A::Keep},
                                               {u'S', A::Skip},        {u'F', A::Finish}};
        QString got;
        for (K key : {K::Record, K::Enter, K::Space, K::Skip, K::Escape})
            for (const auto &[letter, action] : letters)
                if (steps.actionFor(key) == action)
                    got += letter;
        QCOMPARE(got, actions);
    }

    // Through the words without the family's voice: R recording, U a take to keep, X a take
    // refused, K kept, N skipped.
    void recordAllWalk_data()
    {
        QTest::addColumn<QList<int>>("words");
        QTest::addColumn<QString>("events");
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("phase");

        using P = RecordAllSteps::Phase;
        const QList<int> three{2, 5, 9};
        QTest::addRow("the first word") << three << "" << 2 << 1 << 0 << int(P::Waiting);
        QTest::addRow("kept: the next at once") << three << "RUK" << 5 << 2 << 1 << int(P::Waiting);
        QTest::addRow("refused: still this word") << three << "RX" << 2 << 1 << 0 << int(P::Waiting);
        QTest::addRow("refused, then again") << three << "RXRUK" << 5 << 2 << 1 << int(P::Waiting);
        QTest::addRow("recorded again over a take") << three << "RURUK" << 5 << 2 << 1 << int(P::Waiting);
        QTest::addRow("keep without a take keeps nothing") << three << "K" << 2 << 1 << 0 << int(P::Waiting);
        QTest::addRow("skipped") << three << "N" << 5 << 2 << 0 << int(P::Waiting);
        QTest::addRow("every word kept") << three << "RUKRUKRUK" << -1 << 3 << 3 << int(P::Done);
        QTest::addRow("the last skipped") << three << "RUKRUKN" << -1 << 3 << 2 << int(P::Done);
        QTest::addRow("nothing past the end") << three << "NNNNRUK" << -1 << 3 << 0 << int(P::Done);
        QTest::addRow("no word to record") << QList<int>() << "RUK" << -1 << 1 << 0 << int(P::Done);
    }

    void recordAllWalk()
    {
        QFETCH(QList<int>, words);
        QFETCH(QString, events);

        RecordAllSteps steps(words);
        walk(steps, events);
        QTEST(steps.word(), "word");
        QTEST(steps.position(), "position");
        QTEST(steps.kept(), "kept");
        QTEST(int(steps.phase()), "phase");
        QCOMPARE(steps.count(), int(words.size()));
    }

    // The next marked word after the one shown, going round past the last, the one shown last.
    void nextMarkedWord_data()
    {
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("marked"); // one 0 or 1 for each of the words
        QTest::addColumn<int>("next");
        QTest::addRow("the one after") << 0 << "0110" << 1;
        QTest::addRow("past those not marked") << 1 << "0101" << 3;
        QTest::addRow("round past the last") << 3 << "0100" << 1;
        QTest::addRow("the one shown, last of all") << 2 << "0010" << 2;
        QTest::addRow("none") << 1 << "0000" << -1;
    }

    void nextMarkedWord()
    {
        QFETCH(int, at);
        QFETCH(QString, marked);
        QFETCH(int, next);
        RecorderSteps steps(int(marked.size()), true);
        steps.goTo(at);
        QCOMPARE(steps.index(), at);
        QList<bool> flags;
        for (const QChar c : marked)
            flags << (c == QLatin1Char('1'));
        QCOMPARE(steps.nextMarked(flags), next);
    }

    void meterShowsDecibels_data()
    {
        QTest::addColumn<double>("level");
        QTest::addColumn<double>("fraction");
        QTest::addRow("silence") << 0.0 << 0.0;
        QTest::addRow("full scale") << 1.0 << 1.0;
        QTest::addRow("over full scale") << 1.5 << 1.0;
        QTest::addRow("20 dB down") << 0.1 << 2.0 / 3;
        QTest::addRow("at the bottom of the range") << 0.001 << 0.0;
        QTest::addRow("below the range") << 0.0001 << 0.0;
    }

    void meterShowsDecibels()
    {
        QFETCH(double, level);
        QFETCH(double, fraction);
        QVERIFY(std::abs(Microphone::meterFraction(level) - fraction) < 1e-9);
    }

    // Up at once to a louder level; down by 30 dB a second (half of the meter in a second).
    void meterFallsSlowly_data()
    {
        QTest::addColumn<double>("shown");
        QTest::addColumn<double>("level");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("after");
        QTest::addRow("rises at once") << 0.0 << 0.1 << 0.04 << 2.0 / 3;
        QTest::addRow("falls by 30 dB a second") << 1.0 << 0.0 << 0.5 << 0.75;
        QTest::addRow("falls to a level above its fall") << 1.0 << 0.1 << 1.0 << 2.0 / 3;
        QTest::addRow("not below nothing") << 0.1 << 0.0 << 1.0 << 0.0;
    }

    void meterFallsSlowly()
    {
        QFETCH(double, shown);
        QFETCH(double, level);
        QFETCH(double, seconds);
        QFETCH(double, after);
        QVERIFY2(std::abs(Microphone::meterAfter(shown, level, seconds) - after) < 1e-9,
                 qPrintable(QString::number(Microphone::meterAfter(shown, level, seconds))));
    }
};

QTEST_GUILESS_MAIN(TakeRulesTest)
#include "TakeRulesTest.moc"
