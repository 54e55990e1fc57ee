#include "MachineVoice.h"

#include "TakeProcessor.h"
#include "media/WavDecoder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int timeoutMs = 30000;
const QString festivalCatalan = QStringLiteral("voice_upc_ca_ona_hts");

// "pt_BR" and "pt-BR" alike: "pt-br".
QString normalised(QString language)
{
    return language.replace(QLatin1Char('_'), QLatin1Char('-')).toLower();
}

QString primary(const QString &language)
{
    return language.section(QLatin1Char('-'), 0, 0);
}

// The language's own name ("español", "português (Brasil)"), or nothing when Qt does not know it.
QString nativeName(const QString &language)
{
    const QLocale locale(language);
    if (locale.language() == QLocale::C || primary(normalised(locale.name())) != primary(language))
        return {};
    // Qt's name may already say the country ("español de España").
    QString name = locale.nativeLanguageName();
    if (const QString territory = locale.nativeTerritoryName();
        language.contains(QLatin1Char('-')) && !territory.isEmpty() && !name.contains(territory))
        name += QStringLiteral(" (%1)").arg(territory);
    return name;
}

QString nameOf(const MachineVoice::Voice &voice, const QString &synthesiserName, QString fallback)
{
    for (const QString &language : QStringList{voice.language} + voice.alsoFor) {
        if (const QString native = nativeName(language); !native.isEmpty()) {
            fallback = native;
            break;
        }
    }
    return QStringLiteral("%1 \u2014 %2").arg(fallback, synthesiserName);
}

// espeak-ng --voices: a header, then a voice a line: priority, language, age and gender, name,
// file, and the other languages it says with their priorities, "(zh-cmn 5)(zh 5)".
QList<MachineVoice::Voice> espeakVoices(const QString &program)
{
    QProcess list;
    list.start(program, {QStringLiteral("--voices")});
    list.closeWriteChannel();
    if (!list.waitForFinished(timeoutMs) || list.exitStatus() != QProcess::NormalExit || list.exitCode() != 0)
        return {};
    QList<MachineVoice::Voice> voices;
    static const QRegularExpression other(QStringLiteral("\\(([A-Za-z0-9-]+) \\d+\\)"));
    const QStringList lines = QString::fromUtf8(list.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines.mid(1)) {
        const QStringList fields = line.simplified().split(QLatin1Char(' '));
        // MBROLA's voices need MBROLA besides.
        if (fields.size() < 5 || fields[4].startsWith(QLatin1String("mb/")))
            continue;
        MachineVoice::Voice voice;
        voice.program = program;
        voice.voice = fields[1];
        voice.language = normalised(fields[1]);
        if (std::any_of(voices.cbegin(), voices.cend(),
                        [&voice](const MachineVoice::Voice &v) { return v.language == voice.language; }))
            continue;
        for (auto match = other.globalMatch(line.section(fields[4], 1)); match.hasNext();)
            voice.alsoFor << normalised(match.next().captured(1));
        voice.name = nameOf(voice, QStringLiteral("espeak-ng"),
                            QString(fields[3]).replace(QLatin1Char('_'), QLatin1Char(' ')));
        voices << voice;
    }
    return voices;
}

std::optional<std::vector<std::int16_t>> samplesOf(const QByteArray &wav)
{
    const std::optional<WavDecoder::Samples> decoded = WavDecoder::decode(wav, {AUDIO_S16SYS, 1, TakeProcessor::rate});
    if (!decoded || decoded->empty())
        return std::nullopt;
    std::vector<std::int16_t> samples(decoded->size() / 2);
    std::memcpy(samples.data(), decoded->data(), samples.size() * 2);
    return samples;
}

// A synthesiser may speak at full scale: the take's checks would call it clipped. Its loudness is
// set afterwards, as a recorded take's is.
void leaveHeadroom(std::vector<std::int16_t> &samples)
{
    int peak = 0;
    for (std::int16_t s : samples)
        peak = std::max(peak, std::abs(int(s)));
    if (peak == 0)
        return;
    const double gain = 16384.0 / peak;
    for (std::int16_t &s : samples)
        s = std::int16_t(std::lround(s * gain));
}

} // namespace

QString MachineVoice::Voice::madeBy() const
{
    return (synthesiser == Synthesiser::Festival ? QStringLiteral("festival ") : QStringLiteral("espeak-ng ")) + voice;
}

QList<MachineVoice::Voice> MachineVoice::installed(const QStringList &paths)
{
    QList<Voice> voices;
    const QString text2wave = QStandardPaths::findExecutable(QStringLiteral("text2wave"), paths);
    // Festival's voices lie beside its programs: <prefix>/share/festival/voices/.
    if (!text2wave.isEmpty()
        && QFileInfo(
               QFileInfo(text2wave).dir().filePath(QStringLiteral("../share/festival/voices/catalan/upc_ca_ona_hts")))
               .isDir()) {
        Voice ona;
        ona.synthesiser = Voice::Synthesiser::Festival;
        ona.program = text2wave;
        ona.voice = festivalCatalan;
        ona.language = QStringLiteral("ca");
        ona.name = nameOf(ona, QStringLiteral("Festival (Ona)"), QStringLiteral("Catalan"));
        voices << ona;
    }
    if (const QString espeak = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"), paths); !espeak.isEmpty())
        voices << espeakVoices(espeak);
    return voices;
}

std::optional<MachineVoice::Voice> MachineVoice::forLanguage(const QList<Voice> &voices, const QString &language)
{
    const QString wanted = normalised(language);
    const auto says = [&voices](const std::function<bool(const Voice &)> &test) -> std::optional<Voice> {
        const auto found = std::find_if(voices.cbegin(), voices.cend(), test);
        return found == voices.cend() ? std::nullopt : std::optional<Voice>(*found);
    };
    if (auto exact = says([&](const Voice &v) { return v.language == wanted || v.alsoFor.contains(wanted); }))
        return exact;
    // "pt_PT" from "pt", "zh_CN" from "cmn", which also says "zh".
    return says([&](const Voice &v) { return v.language == primary(wanted) || v.alsoFor.contains(primary(wanted)); });
}

Result<std::vector<std::int16_t>> MachineVoice::say(const Voice &voice, const QString &word)
{
    using Said = Result<std::vector<std::int16_t>>;
    const QString text = word.simplified();
    if (text.isEmpty())
        return Said::failure(QCoreApplication::translate("MachineVoice", "There is no word to say."));
    QByteArray input;
    QStringList arguments;
    QTemporaryDir scratch;
    const QString file = scratch.filePath(QStringLiteral("word.wav"));
    if (voice.synthesiser == Voice::Synthesiser::Festival) {
        // Festival's Catalan reads ISO 8859-15, which holds every letter of Catalan where Latin-1
        // does; a typed apostrophe and the l with a middle dot as one letter are written as it has them.
        QString catalan = text;
        catalan.replace(QChar(0x2019), QLatin1Char('\'')).replace(QChar(0x0140), QStringLiteral("l\u00b7"));
        catalan.replace(QChar(0x013f), QStringLiteral("L\u00b7"));
        if (std::any_of(catalan.cbegin(), catalan.cend(), [](QChar c) { return c.unicode() > 0xff; }))
            return Said::failure(
                QCoreApplication::translate("MachineVoice",
                                            "The voice cannot say \"%1\": it has letters Catalan does not use.")
                    .arg(text));
        input = catalan.toLatin1();
        arguments = {QStringLiteral("-eval"), QStringLiteral("(%1)").arg(voice.voice),
                     QStringLiteral("-F"),    QString::number(TakeProcessor::rate),
                     QStringLiteral("-o"),    file};
    } else {
        input = text.toUtf8();
        arguments = {
            QStringLiteral("-v"), voice.voice, QStringLiteral("-b"), QStringLiteral("1"), QStringLiteral("--stdin"),
            QStringLiteral("-w"), file};
    }
    // The word goes in as text on the standard input, never as an argument or through a shell.
    QProcess synthesiser;
    synthesiser.start(voice.program, arguments);
    synthesiser.write(input + '\n');
    synthesiser.closeWriteChannel();
    if (!synthesiser.waitForFinished(timeoutMs) || synthesiser.exitStatus() != QProcess::NormalExit
        || synthesiser.exitCode() != 0) {
        synthesiser.kill();
        synthesiser.waitForFinished();
        return Said::failure(QCoreApplication::translate("MachineVoice", "%1 could not say \"%2\": %3")
                                 .arg(QFileInfo(voice.program).fileName(), text,
                                      synthesiser.error() == QProcess::UnknownError
                                          ? QString::fromLocal8Bit(synthesiser.readAllStandardError()).trimmed()
                                          : synthesiser.errorString()));
    }
    QFile made(file);
    std::optional<std::vector<std::int16_t>> samples;
    if (made.open(QIODevice::ReadOnly))
        samples = samplesOf(made.readAll());
    if (!samples)
        return Said::failure(QCoreApplication::translate("MachineVoice", "%1 gave no sound for \"%2\".")
                                 .arg(QFileInfo(voice.program).fileName(), text));
    leaveHeadroom(*samples);
    TakeProcessor::Take take = TakeProcessor::process(*samples);
    if (!take.kept())
        return Said::failure(QCoreApplication::translate("MachineVoice", "%1 gave no sound for \"%2\".")
                                 .arg(QFileInfo(voice.program).fileName(), text));
    return Said::success(std::move(take.samples));
}
