#pragma once

#include "catalog/FieldReader.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

// The lines of a picdata.txt as its maker sees them: which fields stand on each line. The
// program reads one stream of fields and never looks at lines, so the error it stops with names
// the place where reading went wrong, not its cause; the lines show where a count and its items
// disagree, and which items come after the last one read.
class CatalogSurvey
{
public:
    explicit CatalogSurvey(QByteArrayView bytes);

    // Every field of the file in order, split as the program's reader splits them.
    int fieldCount() const { return int(m_fields.size()); }
    const FieldReader::Field &field(int index) const { return m_fields[index]; }
    // The field as it stands in the file, quotes and all.
    const QString &written(int index) const { return m_written[index]; }

    // The lines after the line of the last field read that look like items: three fields,
    // the first and the last not empty.
    QList<int> itemLinesAfter(int fieldsRead) const;

    enum class Verdict {
        CannotTell, // the lines do not hold one item each (one field to a line, say)
        Agree,      // every count has the items it says, up to the line where reading stopped
        Astray,     // cause says where the lines first disagree with the counts
    };
    struct Diagnosis
    {
        Verdict verdict = Verdict::CannotTell;
        QString cause;
    };
    // Why reading stopped at stopLine: a count with more or fewer items after it than it says,
    // or a line whose number of fields no item has, before or on that line.
    Diagnosis diagnose(int stopLine) const;

private:
    struct Line
    {
        int number = 0;
        QStringList texts;
    };

    QList<FieldReader::Field> m_fields;
    QStringList m_written;
    QList<Line> m_lines;
};
