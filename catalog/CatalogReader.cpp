#include "catalog/CatalogReader.h"

#include "catalog/FieldReader.h"
#include "core/ProgramError.h"

#include <QString>
#include <algorithm>
#include <limits>
#include <optional>

// The fields come from FieldReader; the field rules are in the header.

namespace {

int clampLine(qint64 line)
{
    return line > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(line);
}

using Field = FieldReader::Field;

// The text without the spaces and tabs at either end. (A quoted count may have blanks around
// its digits; an unquoted field has lost them already.)
QString trimmedBlanks(const QString &text)
{
    qsizetype start = 0, end = text.size();
    while (start < end && (text[start] == u' ' || text[start] == u'\t'))
        ++start;
    while (end > start && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return text.mid(start, end - start);
}

// A count field's value: digits give a number (saturated to 16 bits, which is far above any
// count that can be read), nothing gives 0, anything else is no count.
std::optional<int> countValue(const QString &field)
{
    const QString digits = trimmedBlanks(field);
    qint32 value = 0;
    for (const QChar ch : digits) {
        const char16_t c = ch.unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        if (value > std::numeric_limits<qint16>::max())
            value = std::numeric_limits<qint16>::max(); // saturates; stays small enough to multiply
    }
    return value;
}

// "-" and digits: a count the maker meant as a number, but a count is never negative.
bool isNegativeNumber(const QString &field)
{
    const QString text = trimmedBlanks(field);
    if (text.size() < 2 || text[0] != u'-')
        return false;
    return std::all_of(text.begin() + 1, text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// What each of an item's three fields is, in file order.
constexpr const char *fieldWords[] = {"its picture file name", "its word", "its sound file name"};

} // namespace

CatalogReader::Result CatalogReader::read(QByteArrayView bytes)
{
    FieldReader reader(bytes);
    auto pastEnd = [&](const QString &what) {
        return ProgramError(ProgramError::Kind::InputPastEndOfFile,
                            QStringLiteral("The file ends before %1.").arg(what))
            .withLine(clampLine(reader.lastLine()));
    };

    Result result;
    Catalog &catalog = result.catalog;
    for (int k = 1; k <= Catalog::categoryCount; ++k) {
        Field countField;
        if (!reader.next(&countField))
            throw pastEnd(QStringLiteral("the count of category %1").arg(k));
        const std::optional<int> count = countValue(countField.text);
        if (!count)
            throw ProgramError(ProgramError::Kind::TypeMismatch,
                               (isNegativeNumber(countField.text)
                                    ? QStringLiteral("The count of category %1 is negative.")
                                    : QStringLiteral("The count of category %1 is not a number."))
                                   .arg(k))
                .withLine(clampLine(countField.line))
                .withField(countField.text);
        catalog.setCount(k, *count);

        for (int i = 1; i <= *count; ++i) {
            if (i > Catalog::capacity)
                throw ProgramError(ProgramError::Kind::SubscriptOutOfRange,
                                   QStringLiteral("Category %1 announces %2 items; at most %3 fit.")
                                       .arg(k)
                                       .arg(trimmedBlanks(countField.text))
                                       .arg(Catalog::capacity))
                    .withLine(clampLine(countField.line))
                    .withField(countField.text);
            QString fields[3];
            for (int f = 0; f < 3; ++f) {
                Field field;
                if (!reader.next(&field))
                    throw pastEnd(
                        QStringLiteral("item %1 of category %2 (%3)").arg(i).arg(k).arg(QLatin1String(fieldWords[f])));
                if (f == 0)
                    result.lines.append(k, clampLine(field.line));
                fields[f] = field.text;
            }
            catalog.setItem(k, i, {fields[0], fields[1], fields[2]});
        }
    }
    return result;
}
