#include "catalog/CatalogReader.h"

#include "catalog/FieldReader.h"
#include "core/ProgramError.h"

#include <QString>
#include <algorithm>
#include <limits>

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

// A count field's value: digits give a number (saturated to 16 bits), nothing gives empty,
// anything else gives text.
Variant countValue(const QString &field)
{
    const QString digits = trimmedBlanks(field);
    if (digits.isEmpty())
        return Variant();
    qint32 value = 0;
    for (const QChar ch : digits) {
        const char16_t c = ch.unicode();
        if (c < u'0' || c > u'9')
            return Variant(field);
        value = value * 10 + (c - u'0');
        if (value > std::numeric_limits<qint16>::max())
            value = std::numeric_limits<qint16>::max(); // saturates; stays small enough to multiply
    }
    return Variant(qint16(value));
}

// "-" and digits: a count the maker meant as a number, but a count is never negative.
bool isNegativeNumber(const QString &field)
{
    const QString text = trimmedBlanks(field);
    if (text.size() < 2 || text[0] != u'-')
        return false;
    return std::all_of(text.begin() + 1, text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

const char *kindWords(int kind)
{
    switch (kind) {
    case Catalog::Picture:
        return "its picture file name";
    case Catalog::Word:
        return "its word";
    default:
        return "its sound file name";
    }
}

} // namespace

CatalogReader::Result CatalogReader::read(QByteArrayView bytes)
{
    FieldReader reader(bytes);
    auto pastEnd = [&](const QString &what) {
        return ProgramError(ProgramError::Kind::InputPastEndOfFile, QStringLiteral("The file ends before %1.").arg(what))
            .withLine(clampLine(reader.lastLine()));
    };

    Result result;
    Catalog &catalog = result.catalog;
    for (int k = 1; k <= Catalog::categoryCount; ++k) {
        Field countField;
        if (!reader.next(&countField))
            throw pastEnd(QStringLiteral("the count of category %1").arg(k));
        const Variant count = countValue(countField.text);
        catalog.setPicCount(k, count);

        if (count.isText())
            throw ProgramError(ProgramError::Kind::TypeMismatch,
                               (isNegativeNumber(countField.text) ? QStringLiteral("The count of category %1 is negative.")
                                                                  : QStringLiteral("The count of category %1 is not a number."))
                                   .arg(k))
                .withLine(clampLine(countField.line))
                .withField(countField.text);
        const int itemCount = count.isEmpty() ? 0 : count.toInt32();

        for (int i = 1; i <= itemCount; ++i) {
            if (i > Catalog::capacity)
                throw ProgramError(ProgramError::Kind::SubscriptOutOfRange,
                                   QStringLiteral("Category %1 announces %2 items; at most %3 fit.")
                                       .arg(k)
                                       .arg(trimmedBlanks(countField.text))
                                       .arg(Catalog::capacity))
                    .withLine(clampLine(countField.line))
                    .withField(countField.text);
            for (int kind = Catalog::Picture; kind <= Catalog::Sound; ++kind) {
                Field field;
                if (!reader.next(&field))
                    throw pastEnd(QStringLiteral("item %1 of category %2 (%3)")
                                      .arg(i)
                                      .arg(k)
                                      .arg(QLatin1String(kindWords(kind))));
                if (kind == Catalog::Picture)
                    result.lines.append(k, clampLine(field.line));
                catalog.setPicData(i, kind, k, field.text);
            }
        }
    }
    return result;
}
