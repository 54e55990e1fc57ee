#include "media/ContentPath.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

// The entry of dir whose name equals part in letter case only; *ambiguous when several do.
QString otherCaseEntry(const QString &dir, const QString &part, bool *ambiguous)
{
    const QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                    | QDir::NoDotAndDotDot);
    QString match;
    int matches = 0;
    for (const QString &entry : entries) {
        // An entry spelt exactly like part did not pass the existence test (a dangling link).
        if (entry == part || entry.compare(part, Qt::CaseInsensitive) != 0)
            continue;
        match = entry;
        ++matches;
    }
    *ambiguous = matches > 1;
    return matches == 1 ? match : QString();
}

} // namespace

QString ContentPath::form(const QString &programFolder, const QString &folder, const QString &name)
{
    return programFolder + QLatin1Char('/') + folder + QLatin1Char('/') + name;
}

bool ContentPath::leadsOutside(const QString &name)
{
    if (name.startsWith(QLatin1Char('/')))
        return true;
    int depth = 0;
    for (const QString &part : name.split(QLatin1Char('/'))) {
        if (part == QLatin1String(".."))
            --depth;
        else if (!part.isEmpty() && part != QLatin1String("."))
            ++depth;
        if (depth < 0)
            return true;
    }
    return false;
}

ContentPath::Resolution ContentPath::resolve(const QString &programFolder, const QString &folder, const QString &name)
{
    Resolution result;
    result.formed = form(programFolder, folder, name);
    if (leadsOutside(name)) {
        result.found = Found::Outside;
        return result;
    }
    result.path = result.formed;
    if (QFileInfo::exists(result.formed)) {
        result.found = Found::Exact;
        return result;
    }

    // Walk the folder and the name part by part, taking each part as written where it exists
    // and its one letter-case match where it does not.
    QString path = programFolder;
    const QStringList parts = QStringList{folder} + name.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..")) {
            path += QLatin1Char('/') + part;
            continue;
        }
        const QString asWritten = path + QLatin1Char('/') + part;
        if (QFileInfo::exists(asWritten)) {
            path = asWritten;
            continue;
        }
        bool ambiguous = false;
        const QString entry = otherCaseEntry(path, part, &ambiguous);
        if (entry.isEmpty()) {
            result.found = ambiguous ? Found::Ambiguous : Found::Missing;
            return result;
        }
        path += QLatin1Char('/') + entry;
    }
    if (!QFileInfo::exists(path)) {
        result.found = Found::Missing;
        return result;
    }
    result.path = path;
    result.found = Found::OtherCase;
    return result;
}

QString ContentPath::twinName(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    // A dot that starts the file name ("pics/.hidden") is no suffix.
    const bool suffixed = dot > slash + 1;
    return suffixed ? name.left(dot) + QLatin1String("@2x") + name.mid(dot) : name + QLatin1String("@2x");
}
