#include "ContentCheck.h"

#include "SoundFacts.h"
#include "WindowMeasures.h"
#include "catalog/CatalogFile.h"
#include "catalog/CatalogReader.h"
#include "catalog/CatalogSurvey.h"
#include "core/ProgramError.h"
#include "core/ShellWords.h"
#include "rules/TryGenerator.h"
#include "media/ContentPath.h"
#include "media/PictureLoader.h"
#include "media/SoundFile.h"
#include "media/WavDecoder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <algorithm>

namespace {

using Severity = ContentCheck::Severity;

// "line 7", "lines 7 and 9", "lines 7, 8 and 9".
QString lineList(const QList<int> &lines)
{
    QStringList numbers;
    for (int line : lines)
        numbers << QString::number(line);
    if (numbers.size() == 1)
        return QCoreApplication::translate("ContentCheck", "line ") + numbers.first();
    const QString last = numbers.takeLast();
    return QCoreApplication::translate("ContentCheck", "lines %1 and %2").arg(numbers.join(QStringLiteral(", ")), last);
}

// Quotes a word processor puts in place of straight ones (also from Windows-1252's 0x91 to
// 0x94): the reader takes them as part of the field.
bool inCurlyQuotes(const QString &text)
{
    static const QString curly = QStringLiteral("\u201C\u201D\u2018\u2019\u201E\u00AB\u00BB");
    const QString trimmed = text.trimmed();
    return !trimmed.isEmpty() && (curly.contains(trimmed.front()) || curly.contains(trimmed.back()));
}

const QString curlyQuotesNote = QStringLiteral(
    " It stands in curly quotes (\u201C \u201D), as a word processor writes them; they are not field quotes, so "
    "they are read as part of the name. Write straight double quotes (\") or none, or save picdata.txt from a "
    "plain text editor.");

// Longer than this, a word's sound keeps a child waiting: the program takes no input while it plays.
constexpr double longSoundSeconds = 3.0;

class Checker
{
public:
    Checker(const QString &folder, ContentCheck::Report &report)
        : m_folder(folder)
        , m_report(report)
    {
    }

    void run()
    {
        const CatalogFile::Reading catalogue = CatalogFile::readForTool(m_folder);
        if (!catalogue.read) {
            problem(catalogue.problemLine, catalogue.problem);
            return;
        }
        const CatalogReader::Result &read = *catalogue.read;
        const CatalogSurvey survey(catalogue.bytes);
        m_report.catalogueRead = true;

        bool anyGame = false;
        for (int k = 1; k <= Catalog::categoryCount; ++k) {
            const int count = read.catalog.count(k);
            m_report.items += count;
            anyGame = anyGame || TryGenerator::canPlay(count);
        }
        // A folder that is missing is one problem, not one for every item.
        if (m_report.items > 0) {
            m_noPictureFolder = !checkFolder(
                QLatin1String(ContentPath::pictureFolder),
                QCoreApplication::translate("ContentCheck",
                                            "every picture is missing, so the program stops with an "
                                            "error when it comes to show the first one"));
            m_noSoundFolder = !checkFolder(
                QLatin1String(ContentPath::soundFolder),
                QCoreApplication::translate("ContentCheck",
                                            "every sound is missing, so the program plays its chime "
                                            "instead of each one"));
        }

        int field = 0; // the survey's field where the category's count stands
        for (int k = 1; k <= Catalog::categoryCount; ++k) {
            const int count = read.catalog.count(k);
            checkCategory(read.catalog, read.lines, survey, k, count, field + 1);
            if (k == Catalog::categoryCount)
                checkUnreadItems(survey, field, count);
            field += 1 + 3 * count;
        }
        // The Match Game's answer cues.
        if (anyGame) {
            for (const char *cue : {ContentPath::rightAnswerCue, ContentPath::wrongAnswerCue})
                checkSound(0, QCoreApplication::translate("ContentCheck", "The Match Game's answer cue"),
                           QLatin1String(cue));
        }
        checkFont();
    }

private:
    void problem(int line, const QString &text)
    {
        m_report.findings << ContentCheck::Finding{Severity::Problem, line, text};
    }
    void warning(int line, const QString &text)
    {
        m_report.findings << ContentCheck::Finding{Severity::Warning, line, text};
    }

    // The folder pics/ or sounds/, found as the program finds the files in it.
    bool checkFolder(const QString &folder, const QString &consequence)
    {
        if (ContentPath::resolve(m_folder, folder, QStringLiteral(".")).exists())
            return true;
        problem(0,
                QCoreApplication::translate("ContentCheck", "There is no folder %1/ in %2: %3.")
                    .arg(folder, m_folder, consequence));
        return false;
    }

    // Lines after the last item read that the maker meant as items: Animals' count was not raised.
    void checkUnreadItems(const CatalogSurvey &survey, int countField, int count)
    {
        const QList<int> lines = survey.itemLinesAfter(countField + 1 + 3 * count);
        if (lines.isEmpty())
            return;
        const QString name = Catalog::categoryName(Catalog::categoryCount);
        const int wanted = count + int(lines.size());
        QString text = (lines.size() == 1
                            ? QCoreApplication::translate("ContentCheck",
                                                          "%1: %2 after the last item looks like items: "
                                                          "these items are not read: raise the count of %1")
                            : QCoreApplication::translate("ContentCheck",
                                                          "%1: %2 after the last item look like items: "
                                                          "these items are not read: raise the count of %1"))
                           .arg(name, lineList(lines));
        const int countLine = int(survey.field(countField).line);
        if (wanted <= Catalog::capacity)
            text += QCoreApplication::translate("ContentCheck", " on line %1 from %2 to %3.")
                        .arg(countLine)
                        .arg(count)
                        .arg(wanted);
        else
            text += QCoreApplication::translate("ContentCheck", " on line %1; at most %2 items fit in a category.")
                        .arg(countLine)
                        .arg(Catalog::capacity);
        problem(lines.first(), text);
    }

    // A quoted field ends at its second quote: the rest of it is dropped.
    void checkQuotes(int line, const QString &item, const CatalogSurvey &survey, int firstField)
    {
        static const char *const kinds[] = {"picture file name", "word", "sound file name"};
        for (int kind = 0; kind < 3; ++kind) {
            const int index = firstField + kind;
            if (index >= survey.fieldCount() || !survey.field(index).textAfterQuote)
                continue;
            problem(
                line,
                QCoreApplication::translate("ContentCheck",
                                            "%1: the %2 is written %3 but read as %4: a quoted field ends at its next "
                                            "double quote and the rest is dropped. A field cannot hold a double quote; "
                                            "write ' instead.")
                    .arg(item, QLatin1String(kinds[kind]), ProgramError::printable(survey.written(index)),
                         ProgramError::quoted(survey.field(index).text)));
        }
    }

    // firstField: the survey's field where the category's first item begins.
    void checkCategory(const Catalog &catalog, const ItemLines &lines, const CatalogSurvey &survey, int k, int count,
                       int firstField)
    {
        const QString name = Catalog::categoryName(k);
        const int firstLine = lines.line(1, k);
        if (count < 1)
            warning(0,
                    QCoreApplication::translate(
                        "ContentCheck",
                        "%1 has no items: Learn shows a message instead of opening, and so does the "
                        "Match Game.")
                        .arg(name));
        else if (!TryGenerator::canPlay(count))
            problem(firstLine,
                    (count == 1
                         ? QCoreApplication::translate(
                             "ContentCheck", "%1 has %2 item: the Match Game needs at least %3 and will not start.")
                         : QCoreApplication::translate(
                             "ContentCheck", "%1 has %2 items: the Match Game needs at least %3 and will not start."))
                        .arg(name)
                        .arg(count)
                        .arg(TryGenerator::minimumItems));

        QHash<QString, int> firstWithWord;
        for (int i = 1; i <= count; ++i) {
            const int line = lines.line(i, k);
            const Catalog::Item &entry = catalog.item(k, i);
            const QString &word = entry.word;
            const QString item = QCoreApplication::translate("ContentCheck", "%1, item %2 (%3)")
                                     .arg(name)
                                     .arg(i)
                                     .arg(ProgramError::quoted(word));
            checkQuotes(line, item, survey, firstField + 3 * (i - 1));
            checkPicture(line, item, entry.picture);
            checkSound(line, item, entry.sound);
            checkWord(line, item, word);

            const QString key = word.trimmed().toCaseFolded();
            if (key.isEmpty())
                continue;
            if (const auto seen = firstWithWord.constFind(key); seen != firstWithWord.constEnd()) {
                const int other = *seen;
                const int otherLine = lines.line(other, k);
                problem(line,
                        QCoreApplication::translate("ContentCheck",
                                                    "%1: the same word as item %2%3. The Match Game may show both "
                                                    "pictures in one try and count only one of them as right.")
                            .arg(item)
                            .arg(other)
                            .arg(otherLine > 0
                                     ? QCoreApplication::translate("ContentCheck", " (line %1)").arg(otherLine)
                                     : QString()));
            } else {
                firstWithWord.insert(key, i);
            }
        }
    }

    // Problems with the name itself; true when a file was found to look at.
    bool checkName(int line, const QString &item, const QString &kind, const ContentPath::Resolution &found,
                   const QString &folder, const QString &name, const QString &consequence)
    {
        switch (found.found) {
        case ContentPath::Found::Exact:
            return true;
        case ContentPath::Found::OtherCase:
            warning(
                line,
                QCoreApplication::translate("ContentCheck",
                                            "%1: the %2 %3 is found only as %4. The program takes it, but write the "
                                            "name as the file is named.")
                    .arg(item, kind, ProgramError::quoted(name),
                         ProgramError::quoted(folder + QLatin1Char('/') + relativeName(found.path, folder))));
            return true;
        case ContentPath::Found::Missing:
            problem(line,
                    QCoreApplication::translate("ContentCheck", "%1: the %2 %3 is missing from %4/: %5.%6")
                        .arg(item, kind, ProgramError::quoted(name), folder, consequence,
                             inCurlyQuotes(name) ? curlyQuotesNote : QString()));
            return false;
        case ContentPath::Found::Ambiguous:
            problem(line,
                    QCoreApplication::translate(
                        "ContentCheck",
                        "%1: the %2 %3 is not in %4/ as written, and several files there differ from "
                        "it only in letter case, so the program takes none of them: %5.")
                        .arg(item, kind, ProgramError::quoted(name), folder, consequence));
            return false;
        case ContentPath::Found::Outside:
            problem(
                line,
                QCoreApplication::translate("ContentCheck",
                                            "%1: the %2 %3 leads outside the folder %4/; the program looks for content "
                                            "only inside it: %5.")
                    .arg(item, kind, ProgramError::quoted(name), folder, consequence));
            return false;
        }
        return false;
    }

    QString relativeName(const QString &path, const QString &folder) const
    {
        const QString prefix = m_folder + QLatin1Char('/') + folder + QLatin1Char('/');
        return path.startsWith(prefix) ? path.mid(prefix.size()) : path;
    }

    void checkPicture(int line, const QString &item, const QString &name)
    {
        const QString folder = QLatin1String(ContentPath::pictureFolder);
        const QString consequence = QCoreApplication::translate(
            "ContentCheck", "the program stops with an error when it comes to show it");
        if (name.isEmpty()) {
            problem(line,
                    QCoreApplication::translate("ContentCheck", "%1: no picture file is named: %2.")
                        .arg(item, consequence));
            return;
        }
        if (m_noPictureFolder)
            return;
        const ContentPath::Resolution found = ContentPath::resolve(m_folder, folder, name);
        if (!checkName(line, item, QCoreApplication::translate("ContentCheck", "picture"), found, folder, name,
                       consequence))
            return;
        try {
            const QImage image = PictureLoader::load(found.path);
            if (!m_measures.pictureRoom().isEmpty()
                && (image.width() > m_measures.pictureRoom().width()
                    || image.height() > m_measures.pictureRoom().height()))
                warning(line, pictureTooLarge(item, name, image.size()));
            checkTwin(line, item, name, image);
        } catch (const ProgramError &error) {
            QString why = error.detail();
            if (!why.isEmpty() && !why.endsWith(QLatin1Char('.')))
                why += QLatin1Char('.');
            problem(line,
                    QCoreApplication::translate("ContentCheck", "%1: the picture %2 cannot be loaded.%3 So %4.")
                        .arg(item, ProgramError::quoted(name), why.isEmpty() ? QString() : QLatin1Char(' ') + why,
                             consequence));
        }
    }

    // What the child sees of a picture larger than its box, and the command that makes a square
    // of its box's size from the middle of any picture.
    QString pictureTooLarge(const QString &item, const QString &name, QSize size) const
    {
        const QSize room = m_measures.pictureRoom();
        const QString box = QStringLiteral("%1x%2").arg(room.width()).arg(room.height());
        const QString path = ShellWords::quoted(QLatin1String(ContentPath::pictureFolder) + QLatin1Char('/') + name);
        return QCoreApplication::translate(
                   "ContentCheck",
                   "%1: the picture %2 is %3 x %4 pixels; a picture box shows only its top left %5 x %6. "
                   "To make it fit, ImageMagick (Debian package imagemagick) makes a %5 x %6 square of its "
                   "middle; in the program folder: convert %7 -resize '%8^' -gravity center -extent %8 %7")
            .arg(item, ProgramError::quoted(name))
            .arg(size.width())
            .arg(size.height())
            .arg(room.width())
            .arg(room.height())
            .arg(path, box);
    }

    // A picture's twin for denser screens is optional; one that is there must load, be exactly
    // twice the picture's size and show the same picture, or those screens show the picture itself.
    void checkTwin(int line, const QString &item, const QString &name, const QImage &picture)
    {
        const QSize pictureSize = picture.size();
        const QString twinName = ContentPath::twinName(name);
        const ContentPath::Resolution twin = ContentPath::resolve(m_folder, QLatin1String(ContentPath::pictureFolder),
                                                                  twinName);
        if (!twin.exists())
            return;
        const QString consequence = QCoreApplication::translate(
            "ContentCheck", "screens of a higher density show the picture itself instead");
        try {
            const QImage image = PictureLoader::load(twin.path);
            if (image.size() != pictureSize * 2)
                warning(
                    line,
                    QCoreApplication::translate(
                        "ContentCheck", "%1: the twin %2 of the picture is %3 x %4 pixels, not twice its %5 x %6: %7.")
                        .arg(item, ProgramError::quoted(twinName))
                        .arg(image.width())
                        .arg(image.height())
                        .arg(pictureSize.width())
                        .arg(pictureSize.height())
                        .arg(consequence));
            else if (!PictureLoader::isTwinOf(image, picture))
                warning(line,
                        QCoreApplication::translate(
                            "ContentCheck",
                            "%1: the twin %2 of the picture shows another picture (one put in the "
                            "picture's place, its old twin left beside it?): %3. Remove the twin, or "
                            "make it again from the picture at twice its size.")
                            .arg(item, ProgramError::quoted(twinName), consequence));
        } catch (const ProgramError &error) {
            QString why = error.detail();
            if (!why.isEmpty() && !why.endsWith(QLatin1Char('.')))
                why += QLatin1Char('.');
            warning(
                line,
                QCoreApplication::translate("ContentCheck", "%1: the twin %2 of the picture cannot be loaded.%3 So %4.")
                    .arg(item, ProgramError::quoted(twinName), why.isEmpty() ? QString() : QLatin1Char(' ') + why,
                         consequence));
        }
    }

    void checkSound(int line, const QString &item, const QString &name)
    {
        const QString folder = QLatin1String(ContentPath::soundFolder);
        const QString consequence = QCoreApplication::translate("ContentCheck", "the program plays its chime instead");
        if (name.isEmpty()) {
            problem(
                line,
                QCoreApplication::translate("ContentCheck", "%1: no sound file is named: %2.").arg(item, consequence));
            return;
        }
        if (m_noSoundFolder)
            return;
        const ContentPath::Resolution found = ContentPath::resolve(m_folder, folder, name);
        if (!checkName(line, item, QCoreApplication::translate("ContentCheck", "sound"), found, folder, name,
                       consequence))
            return;
        const SoundFile::Read file = SoundFile::read(found.path);
        if (!file.ok()) {
            problem(line,
                    QCoreApplication::translate("ContentCheck", "%1: the sound %2 cannot be read (%3): %4.")
                        .arg(item, ProgramError::quoted(name), file.problem, consequence));
            return;
        }
        const SampleFormat format;
        const std::optional<WavDecoder::Samples> samples = WavDecoder::decode(file.bytes, format);
        if (!samples) {
            problem(
                line,
                QCoreApplication::translate("ContentCheck", "%1: the sound %2 is no WAV file the program can play: %3.")
                    .arg(item, ProgramError::quoted(name), consequence));
            return;
        }
        const SoundFacts facts = SoundFacts::of(*samples, format);
        if (facts.silent)
            warning(line,
                    QCoreApplication::translate("ContentCheck",
                                                "%1: the sound %2 is silent: nothing is heard when it plays.")
                        .arg(item, ProgramError::quoted(name)));
        else if (facts.seconds > longSoundSeconds)
            warning(line,
                    QCoreApplication::translate(
                        "ContentCheck",
                        "%1: the sound %2 lasts %3 seconds, and while it plays the program takes no "
                        "input, not even its close box. Keep sounds to %4 seconds or less.")
                        .arg(item, ProgramError::quoted(name))
                        .arg(facts.seconds, 0, 'f', 1)
                        .arg(longSoundSeconds));
    }

    void checkWord(int line, const QString &item, const QString &word)
    {
        if (word.trimmed().isEmpty()) {
            problem(line,
                    QCoreApplication::translate(
                        "ContentCheck",
                        "%1: the word is empty: Learn shows a blank label, and a Match Game try with it "
                        "cannot be answered.")
                        .arg(item));
            return;
        }
        const WindowMeasures::WordFit fit = m_measures.fitWord(word);
        if (fit.fit == WindowMeasures::Fit::Smaller)
            warning(line,
                    QCoreApplication::translate(
                        "ContentCheck",
                        "%1: the word is too wide for the word label at %2 pixels and will be shown "
                        "smaller, at %3 pixels.")
                        .arg(item)
                        .arg(m_measures.layoutPixelSize())
                        .arg(fit.pixelSize));
        else if (fit.fit == WindowMeasures::Fit::Wraps)
            problem(
                line,
                QCoreApplication::translate("ContentCheck",
                                            "%1: the word is too wide for the word label even at the smallest size, "
                                            "%2 pixels: it will be broken over lines or cut off. Use a shorter word.")
                    .arg(item)
                    .arg(fit.pixelSize));
    }

    void checkFont()
    {
        const QString wanted = m_measures.layoutWordFamily();
        const QString got = m_measures.wordFamily();
        if (!got.startsWith(wanted, Qt::CaseInsensitive))
            warning(0,
                    QCoreApplication::translate(
                        "ContentCheck",
                        "The font %1 is not installed (Debian package fonts-liberation), so words were "
                        "measured in %2; the program shows them in %2 too until it is installed.")
                        .arg(wanted, got));
    }

    QString m_folder;
    ContentCheck::Report &m_report;
    WindowMeasures m_measures;
    bool m_noPictureFolder = false;
    bool m_noSoundFolder = false;
};

} // namespace

int ContentCheck::Report::count(Severity severity) const
{
    return int(std::count_if(findings.begin(), findings.end(),
                             [severity](const Finding &f) { return f.severity == severity; }));
}

ContentCheck::Report ContentCheck::check(const QString &programFolder)
{
    Report report;
    Checker(programFolder, report).run();
    return report;
}

QString ContentCheck::describe(const Finding &finding)
{
    QString text = finding.severity == Severity::Problem ? QCoreApplication::translate("ContentCheck", "Problem: ")
                                                         : QCoreApplication::translate("ContentCheck", "Warning: ");
    if (finding.line > 0)
        text += QCoreApplication::translate("ContentCheck", "picdata.txt line %1: ").arg(finding.line);
    return text + finding.text;
}

QString ContentCheck::summary(const Report &report)
{
    const int problems = report.count(Severity::Problem);
    const int warnings = report.count(Severity::Warning);
    // One text for one, another for more (or none).
    auto counted = [](int n, const char *one, const char *more) {
        return QCoreApplication::translate("ContentCheck", n == 1 ? one : more).arg(n);
    };
    QString text;
    if (report.catalogueRead)
        text = QCoreApplication::translate("ContentCheck", "Checked %1 in %2 categories: ")
                   .arg(counted(report.items, QT_TRANSLATE_NOOP("ContentCheck", "%1 item"),
                                QT_TRANSLATE_NOOP("ContentCheck", "%1 items")))
                   .arg(Catalog::categoryCount);
    text += QCoreApplication::translate("ContentCheck", "%1, %2.\n")
                .arg(counted(problems, QT_TRANSLATE_NOOP("ContentCheck", "%1 problem"),
                             QT_TRANSLATE_NOOP("ContentCheck", "%1 problems")),
                     counted(warnings, QT_TRANSLATE_NOOP("ContentCheck", "%1 warning"),
                             QT_TRANSLATE_NOOP("ContentCheck", "%1 warnings")));
    text += problems == 0
        ? QCoreApplication::translate("ContentCheck", "The program will run this content without a failure.")
        : QCoreApplication::translate("ContentCheck",
                                      "Fix the problems before a child uses the program with this content.");
    return text;
}
