#include "catalog/CatalogFile.h"

#include "catalog/Catalog.h"
#include "catalog/CatalogSurvey.h"
#include "catalog/Utf16Detector.h"
#include "core/ProgramError.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Why the catalogue cannot be read, and where.
void explain(CatalogFile::Reading &reading, const ProgramError &error)
{
    const QString stops = ProgramError::kindName(error.kind());
    if (Utf16Detector::looksLikeUtf16(reading.bytes)) {
        reading.problem = QStringLiteral(
                              "picdata.txt is saved as UTF-16 (what Notepad calls \"Unicode\"); the program "
                              "reads UTF-8 or Windows-1252 and stops at start with \"%1\". Save it as UTF-8.")
                              .arg(stops);
        return;
    }
    const CatalogSurvey survey(reading.bytes);
    if (survey.fieldCount() == 0) {
        reading.problem = QStringLiteral("picdata.txt is empty: the program stops at start with \"%1\".").arg(stops);
        return;
    }
    QString text = stops + QStringLiteral(". ") + error.detail();
    if (error.hasField())
        text += QStringLiteral(" The field reads %1.").arg(ProgramError::quoted(error.field()));
    if (error.kind() == ProgramError::Kind::TypeMismatch || error.kind() == ProgramError::Kind::InputPastEndOfFile) {
        const CatalogSurvey::Diagnosis diagnosis = survey.diagnose(error.line());
        if (diagnosis.verdict == CatalogSurvey::Verdict::Astray)
            text += QStringLiteral(" Reading went astray before that: %1.").arg(diagnosis.cause);
        else if (diagnosis.verdict == CatalogSurvey::Verdict::CannotTell)
            text += QStringLiteral(" An item with a field too many or too few moves every later field: look at "
                                   "the items before this line.");
    }
    text += QStringLiteral(" The program stops at start with this error, so nothing after it was checked.");
    reading.problem = text;
    reading.problemLine = error.line();
}

} // namespace

QString CatalogFile::pathIn(const QString &programFolder)
{
    return programFolder + QLatin1Char('/') + QLatin1String(Catalog::fileName);
}

QString CatalogFile::folderOf(const QString &argument)
{
    const QFileInfo info(argument);
    if (info.isFile() && info.fileName() == QLatin1String(Catalog::fileName))
        return info.path();
    return argument;
}

CatalogReader::Result CatalogFile::read(const QString &programFolder)
{
    const QString path = pathIn(programFolder);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ProgramError(ProgramError::Kind::FileNotFound).withPath(path);
    try {
        return CatalogReader::read(file.readAll());
    } catch (ProgramError &error) {
        throw error.withPath(path);
    }
}

CatalogFile::Reading CatalogFile::readForTool(const QString &programFolder)
{
    Reading reading;
    const QString path = pathIn(programFolder);
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        reading.problem = QStringLiteral("There is no readable picdata.txt in %1: the program stops at start with "
                                         "\"File not found\".")
                              .arg(programFolder);
        return reading;
    }
    reading.bytes = file.readAll();
    try {
        reading.read = CatalogReader::read(reading.bytes);
    } catch (const ProgramError &error) {
        explain(reading, error);
    }
    return reading;
}

QString CatalogFile::Reading::locatedProblem() const
{
    return problemLine > 0 ? QStringLiteral("picdata.txt line %1: %2").arg(problemLine).arg(problem) : problem;
}
