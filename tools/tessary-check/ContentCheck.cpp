#include "ContentCheck.h"

#include "WindowMeasures.h"
#include "catalog/CatalogReader.h"
#include "core/ProgramError.h"
#include "match/TryGenerator.h"
#include "media/ContentPath.h"
#include "media/PictureLoader.h"
#include "media/SdlSoundPlayer.h"
#include "media/WavDecoder.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <algorithm>

namespace {

using Severity = ContentCheck::Severity;

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString catalogueError(const ProgramError &error)
{
    QString text = ProgramError::kindName(error.kind()) + QStringLiteral(". ") + error.detail();
    if (error.hasField())
        text += QStringLiteral(" The field reads %1.").arg(quoted(error.field()));
    if (error.kind() == ProgramError::Kind::TypeMismatch || error.kind() == ProgramError::Kind::InputPastEndOfFile)
        text += QStringLiteral(" An item with a field too many or too few moves every later field: look at "
                               "the items before this line.");
    text += QStringLiteral(" The program stops at start with this error, so nothing after it was checked.");
    return text;
}

class Checker
{
public:
    Checker(const QString &folder, ContentCheck::Report &report)
        : m_folder(folder), m_report(report)
    {
    }

    void run()
    {
        const ContentCheck::Catalogue catalogue = ContentCheck::readCatalogue(m_folder);
        if (!catalogue.read) {
            m_report.findings << catalogue.problem;
            return;
        }
        const CatalogReader::Result &read = *catalogue.read;
        m_report.catalogueRead = true;

        bool anyGame = false;
        for (int k = 1; k <= Catalog::categoryCount; ++k) {
            const int count = read.catalog.intPicCount(k).toInt32();
            m_report.items += count;
            anyGame = anyGame || TryGenerator::canPlay(count);
            checkCategory(read.catalog, read.lines, k, count);
        }
        // The Match Game's answer cues.
        if (anyGame) {
            for (const char *cue : {ContentPath::rightAnswerCue, ContentPath::wrongAnswerCue})
                checkSound(0, QStringLiteral("The Match Game's answer cue"), QLatin1String(cue));
        }
        checkFont();
    }

private:
    void problem(int line, const QString &text) { m_report.findings << ContentCheck::Finding{Severity::Problem, line, text}; }
    void warning(int line, const QString &text) { m_report.findings << ContentCheck::Finding{Severity::Warning, line, text}; }

    void checkCategory(const Catalog &catalog, const ItemLines &lines, int k, int count)
    {
        const QString name = Catalog::categoryName(k);
        const int firstLine = lines.line(1, k);
        if (count < 1)
            warning(0, QStringLiteral("%1 has no items: Learn shows a message instead of opening, and so does the "
                                      "Match Game.")
                           .arg(name));
        else if (!TryGenerator::canPlay(count))
            problem(firstLine, QStringLiteral("%1 has %2 item%3: the Match Game needs at least %4 and will not start.")
                                   .arg(name)
                                   .arg(count)
                                   .arg(count == 1 ? QString() : QStringLiteral("s"))
                                   .arg(TryGenerator::minimumItems));

        QHash<QString, int> firstWithWord;
        for (int i = 1; i <= count; ++i) {
            const int line = lines.line(i, k);
            const QString word = catalog.strPicData(i, Catalog::Word, k);
            const QString item = QStringLiteral("%1, item %2 (%3)").arg(name).arg(i).arg(quoted(word));
            checkPicture(line, item, catalog.strPicData(i, Catalog::Picture, k));
            checkSound(line, item, catalog.strPicData(i, Catalog::Sound, k));
            checkWord(line, item, word);

            const QString key = word.trimmed().toCaseFolded();
            if (key.isEmpty())
                continue;
            if (const auto seen = firstWithWord.constFind(key); seen != firstWithWord.constEnd()) {
                const int other = *seen;
                const int otherLine = lines.line(other, k);
                problem(line, QStringLiteral("%1: the same word as item %2%3. The Match Game may show both "
                                             "pictures in one try and count only one of them as right.")
                                  .arg(item)
                                  .arg(other)
                                  .arg(otherLine > 0 ? QStringLiteral(" (line %1)").arg(otherLine) : QString()));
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
            warning(line, QStringLiteral("%1: the %2 %3 is found only as %4. The program takes it, but write the "
                                         "name as the file is named.")
                              .arg(item, kind, quoted(name), quoted(folder + QLatin1Char('/') + relativeName(found.path, folder))));
            return true;
        case ContentPath::Found::Missing:
            problem(line, QStringLiteral("%1: the %2 %3 is missing from %4/: %5.")
                              .arg(item, kind, quoted(name), folder, consequence));
            return false;
        case ContentPath::Found::Ambiguous:
            problem(line, QStringLiteral("%1: the %2 %3 is not in %4/ as written, and several files there differ from "
                                         "it only in letter case, so the program takes none of them: %5.")
                              .arg(item, kind, quoted(name), folder, consequence));
            return false;
        case ContentPath::Found::Outside:
            problem(line, QStringLiteral("%1: the %2 %3 leads outside the folder %4/; the program looks for content "
                                         "only inside it: %5.")
                              .arg(item, kind, quoted(name), folder, consequence));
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
        const QString consequence = QStringLiteral("the program stops with an error when it comes to show it");
        if (name.isEmpty()) {
            problem(line, QStringLiteral("%1: no picture file is named: %2.").arg(item, consequence));
            return;
        }
        const ContentPath::Resolution found = ContentPath::resolve(m_folder, folder, name);
        if (!checkName(line, item, QStringLiteral("picture"), found, folder, name, consequence))
            return;
        try {
            const QImage image = PictureLoader::load(found.path);
            if (!m_measures.pictureRoom().isEmpty() && (image.width() > m_measures.pictureRoom().width()
                                                        || image.height() > m_measures.pictureRoom().height()))
                warning(line, QStringLiteral("%1: the picture %2 is %3 x %4 pixels; a picture box shows only its top "
                                             "left %5 x %6.")
                                  .arg(item, quoted(name))
                                  .arg(image.width())
                                  .arg(image.height())
                                  .arg(m_measures.pictureRoom().width())
                                  .arg(m_measures.pictureRoom().height()));
        } catch (const ProgramError &error) {
            QString why = error.detail();
            problem(line, QStringLiteral("%1: the picture %2 cannot be loaded%3: %4.")
                              .arg(item, quoted(name), why.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(why),
                                   consequence));
        }
    }

    void checkSound(int line, const QString &item, const QString &name)
    {
        const QString folder = QLatin1String(ContentPath::soundFolder);
        const QString consequence = QStringLiteral("the program plays its chime instead");
        if (name.isEmpty()) {
            problem(line, QStringLiteral("%1: no sound file is named: %2.").arg(item, consequence));
            return;
        }
        const ContentPath::Resolution found = ContentPath::resolve(m_folder, folder, name);
        if (!checkName(line, item, QStringLiteral("sound"), found, folder, name, consequence))
            return;
        const QFileInfo info(found.path);
        QFile file(found.path);
        if (!info.isFile() || info.size() > SdlSoundPlayer::maxFileBytes || !file.open(QIODevice::ReadOnly)) {
            problem(line, QStringLiteral("%1: the sound %2 cannot be read: %3.").arg(item, quoted(name), consequence));
            return;
        }
        if (!WavDecoder::decode(file.readAll(), SampleFormat{}))
            problem(line, QStringLiteral("%1: the sound %2 is no WAV file the program can play: %3.")
                              .arg(item, quoted(name), consequence));
    }

    void checkWord(int line, const QString &item, const QString &word)
    {
        const WindowMeasures::WordFit fit = m_measures.fitWord(word);
        if (fit.fit == WindowMeasures::Fit::Smaller)
            warning(line, QStringLiteral("%1: the word is too wide for the word label at %2 pixels and will be shown "
                                         "smaller, at %3 pixels.")
                              .arg(item)
                              .arg(m_measures.layoutPixelSize())
                              .arg(fit.pixelSize));
        else if (fit.fit == WindowMeasures::Fit::Wraps)
            problem(line, QStringLiteral("%1: the word is too wide for the word label even at the smallest size, "
                                         "%2 pixels: it will be broken over lines or cut off. Use a shorter word.")
                              .arg(item)
                              .arg(fit.pixelSize));
    }

    void checkFont()
    {
        const QString wanted = m_measures.layoutWordFamily();
        const QString got = m_measures.wordFamily();
        if (!got.startsWith(wanted, Qt::CaseInsensitive))
            warning(0, QStringLiteral("The font %1 is not installed (Debian package fonts-liberation), so words were "
                                      "measured in %2; the program shows them in %2 too until it is installed.")
                           .arg(wanted, got));
    }

    QString m_folder;
    ContentCheck::Report &m_report;
    WindowMeasures m_measures;
};

} // namespace

int ContentCheck::Report::count(Severity severity) const
{
    return int(std::count_if(findings.begin(), findings.end(),
                             [severity](const Finding &f) { return f.severity == severity; }));
}

ContentCheck::Catalogue ContentCheck::readCatalogue(const QString &programFolder)
{
    Catalogue catalogue;
    const QString path = programFolder + QLatin1Char('/') + QLatin1String(Catalog::fileName);
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        catalogue.problem = {Severity::Problem, 0,
                             QStringLiteral("There is no readable picdata.txt in %1: the program stops at start with "
                                            "\"File not found\".")
                                 .arg(programFolder)};
        return catalogue;
    }
    try {
        catalogue.read = CatalogReader::read(file.readAll());
    } catch (const ProgramError &error) {
        catalogue.problem = {Severity::Problem, error.line(), catalogueError(error)};
    }
    return catalogue;
}

ContentCheck::Report ContentCheck::check(const QString &programFolder)
{
    Report report;
    Checker(programFolder, report).run();
    return report;
}

QString ContentCheck::describe(const Finding &finding)
{
    QString text = finding.severity == Severity::Problem ? QStringLiteral("Problem: ") : QStringLiteral("Warning: ");
    if (finding.line > 0)
        text += QStringLiteral("picdata.txt line %1: ").arg(finding.line);
    return text + finding.text;
}

QString ContentCheck::summary(const Report &report)
{
    const int problems = report.count(Severity::Problem);
    const int warnings = report.count(Severity::Warning);
    auto counted = [](int n, const char *what) {
        return QStringLiteral("%1 %2%3").arg(n).arg(QLatin1String(what)).arg(n == 1 ? QString() : QStringLiteral("s"));
    };
    QString text;
    if (report.catalogueRead)
        text = QStringLiteral("Checked %1 in %2 categories: ").arg(counted(report.items, "item")).arg(Catalog::categoryCount);
    text += counted(problems, "problem") + QStringLiteral(", ") + counted(warnings, "warning") + QStringLiteral(".\n");
    text += problems == 0 ? QStringLiteral("The program will run this content without a failure.")
                          : QStringLiteral("Fix the problems before a child uses the program with this content.");
    return text;
}
