/*
 * Groups the fields of a picdata.txt by the line they begin on and uses those lines to explain why
 * reading stopped. The constructor makes one FieldReader pass and fills the lists that both line
 * queries work from, so the bytes are not needed again. The diagnosis walks the lines up to the
 * stopping line, keeping the latest count and the items seen since, and compares the two when the
 * next count or the end of the walk is reached.
 */
#include "catalog/CatalogSurvey.h"

#include "catalog/Catalog.h"

#include <algorithm>
#include <limits>

namespace {

// A line of one field that reads as a whole number, a sign allowed: where a count stands.
bool looksLikeCount(const QString &text, int *value)
{
    const QString t = text.trimmed();
    bool ok = false;
    const long long n = t.toLongLong(&ok);
    // toLongLong accepts "+3" but the catalogue reader takes only digits, so a plus is refused
    // here; "-3" passes so that a diagnosis can quote it.
    if (!ok || t.startsWith(QLatin1Char('+')))
        return false;
    *value = int(std::clamp<long long>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    return true;
}

QString plural(qsizetype n, const char *one, const char *many)
{
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

} // namespace

CatalogSurvey::CatalogSurvey(QByteArrayView bytes)
{
    FieldReader reader(bytes);
    FieldReader::Field field;
    while (reader.next(&field)) {
        m_fields << field;
        m_written << reader.written(field);
        // Fields arrive in file order, so comparing with the last entry is enough. Blank lines
        // give no field and so no entry.
        if (m_lines.isEmpty() || m_lines.last().number != field.line)
            m_lines << Line{int(std::min<qint64>(field.line, std::numeric_limits<int>::max())), {}};
        m_lines.last().texts << field.text;
    }
}

QList<int> CatalogSurvey::itemLinesAfter(int fieldsRead) const
{
    // With nothing read, or a number beyond the fields held, this is 0 and the whole file is
    // searched.
    const qint64 last = fieldsRead > 0 && fieldsRead <= m_fields.size() ? m_fields[fieldsRead - 1].line : 0;
    QList<int> lines;
    for (const Line &line : m_lines) {
        if (line.number > last && line.texts.size() == 3 && !line.texts[0].trimmed().isEmpty()
            && !line.texts[2].trimmed().isEmpty())
            lines << line.number;
    }
    return lines;
}

CatalogSurvey::Diagnosis CatalogSurvey::diagnose(int stopLine) const
{
    const bool oneItemToALine = std::any_of(m_lines.begin(), m_lines.end(),
                                            [](const Line &line) { return line.texts.size() == 3; });
    if (!oneItemToALine)
        return {};

    int category = 0, countLine = 0, count = 0, items = 0;
    auto countDisagrees = [&]() -> Diagnosis {
        // A negative count is met by no items at all.
        if (category < 1 || category > Catalog::categoryCount || items == std::max(count, 0))
            return {Verdict::Agree, {}};
        return {Verdict::Astray,
                QStringLiteral("the count of %1 on line %2 says %3, but %4 follow it")
                    .arg(Catalog::categoryName(category))
                    .arg(countLine)
                    .arg(count)
                    .arg(plural(items, "item", "items"))};
    };

    for (const Line &line : m_lines) {
        if (line.number > stopLine)
            break;
        int value = 0;
        if (line.texts.size() == 1 && (looksLikeCount(line.texts[0], &value) || line.number == stopLine)) {
            // A count, or the field the reader took for one where it stopped.
            const Diagnosis before = countDisagrees();
            // On the stopping line only the category before it can be judged, so its result is
            // final even when it agrees.
            if (before.verdict == Verdict::Astray || line.number == stopLine)
                return before;
            ++category;
            countLine = line.number;
            count = value;
            items = 0;
        } else if (line.texts.size() == 3 && category > 0) {
            ++items;
        } else if (line.texts.size() == 3) {
            return {Verdict::Astray,
                    QStringLiteral("line %1 holds an item where the count of %2 belongs")
                        .arg(line.number)
                        .arg(Catalog::categoryName(1))};
        } else {
            return {Verdict::Astray,
                    QStringLiteral("line %1 holds %2, where an item has three")
                        .arg(line.number)
                        .arg(plural(line.texts.size(), "field", "fields"))};
        }
    }
    return countDisagrees();
}
