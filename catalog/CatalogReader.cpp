#include "catalog/CatalogReader.h"

#include "core/ProgramError.h"

#include <QString>
#include <limits>

// One pass over the bytes, never looking outside the buffer. Every loop below moves forward
// through the bytes, so the work is linear in the size of the input whatever it holds. The
// field rules are in the header.

namespace {

enum class Encoding { Utf8, Windows1252 };

// Windows-1252 bytes 0x80..0x9F; the undefined ones map to the C1 control of the same number.
constexpr char16_t cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool isContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// Strict UTF-8 (RFC 3629): shortest forms only, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(const unsigned char *p, qsizetype n)
{
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        qsizetype length = 0;
        unsigned char low = 0x80, high = 0xBF; // bounds of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0)
                low = 0xA0;
            else if (c == 0xED)
                high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0)
                low = 0x90;
            else if (c == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        if (n - i < length)
            return false;
        if (p[i + 1] < low || p[i + 1] > high)
            return false;
        for (qsizetype k = 2; k < length; ++k) {
            if (!isContinuation(p[i + k]))
                return false;
        }
        i += length;
    }
    return true;
}

// Decodes bytes already known to be valid UTF-8 (or, for Windows-1252, any bytes).
QString decode(const unsigned char *p, qsizetype n, Encoding encoding)
{
    QString out;
    out.reserve(n);
    if (encoding == Encoding::Windows1252) {
        for (qsizetype i = 0; i < n; ++i) {
            const unsigned char c = p[i];
            out.append(QChar(c >= 0x80 && c < 0xA0 ? cp1252High[c - 0x80] : char16_t(c)));
        }
        return out;
    }
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        char32_t u;
        if (c < 0x80) {
            u = c;
            i += 1;
        } else if (c < 0xE0) {
            u = char32_t(c & 0x1F) << 6 | (p[i + 1] & 0x3F);
            i += 2;
        } else if (c < 0xF0) {
            u = char32_t(c & 0x0F) << 12 | char32_t(p[i + 1] & 0x3F) << 6 | (p[i + 2] & 0x3F);
            i += 3;
        } else {
            u = char32_t(c & 0x07) << 18 | char32_t(p[i + 1] & 0x3F) << 12
                | char32_t(p[i + 2] & 0x3F) << 6 | (p[i + 3] & 0x3F);
            i += 4;
        }
        if (u >= 0x10000) {
            out.append(QChar(QChar::highSurrogate(u)));
            out.append(QChar(QChar::lowSurrogate(u)));
        } else {
            out.append(QChar(char16_t(u)));
        }
    }
    return out;
}

bool isBlank(unsigned char c)
{
    return c == ' ' || c == '\t';
}

bool isLineEnd(unsigned char c)
{
    return c == '\r' || c == '\n';
}

int clampLine(qint64 line)
{
    return line > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(line);
}

struct Field
{
    QString text;
    qint64 line = 0; // the line on which the field begins
};

// Splits the bytes into fields, one field per call, by the rules at the top of this file.
class FieldReader
{
public:
    FieldReader(const unsigned char *data, qsizetype size, Encoding encoding)
        : m_data(data), m_size(size), m_encoding(encoding)
    {
    }

    // The next field, or false at the end of the file.
    bool next(Field *field)
    {
        for (;;) {
            while (m_pos < m_size && isBlank(m_data[m_pos]))
                ++m_pos;
            if (m_pos == m_size)
                return false;
            if (!(m_atLineStart && isLineEnd(m_data[m_pos])))
                break;
            consumeLineEnd(); // a blank line: no field
        }
        m_atLineStart = false;
        field->line = m_line;

        if (m_data[m_pos] == '"') {
            const qsizetype start = ++m_pos;
            while (m_pos < m_size && m_data[m_pos] != '"' && !isLineEnd(m_data[m_pos]))
                ++m_pos;
            field->text = decode(m_data + start, m_pos - start, m_encoding);
            if (m_pos < m_size && m_data[m_pos] == '"')
                ++m_pos; // the closing quote
            // Whatever stands after the closing quote, up to the field's end, is skipped.
            while (m_pos < m_size && m_data[m_pos] != ',' && !isLineEnd(m_data[m_pos]))
                ++m_pos;
        } else {
            const qsizetype start = m_pos;
            while (m_pos < m_size && m_data[m_pos] != ',' && !isLineEnd(m_data[m_pos]))
                ++m_pos;
            qsizetype end = m_pos;
            while (end > start && isBlank(m_data[end - 1]))
                --end;
            field->text = decode(m_data + start, end - start, m_encoding);
        }

        if (m_pos < m_size) {
            if (m_data[m_pos] == ',')
                ++m_pos;
            else
                consumeLineEnd();
        }
        return true;
    }

    // The number of the file's last line: line ends counted, plus a last line without one.
    qint64 lastLine() const
    {
        qint64 lines = 0;
        for (qsizetype i = 0; i < m_size; ++i) {
            if (endsLineAt(i))
                ++lines;
        }
        if (m_size > 0 && !isLineEnd(m_data[m_size - 1]))
            ++lines;
        return lines;
    }

private:
    // True at the last byte of a line end: an LF, or a CR not followed by an LF.
    bool endsLineAt(qsizetype i) const
    {
        return m_data[i] == '\n' || (m_data[i] == '\r' && (i + 1 == m_size || m_data[i + 1] != '\n'));
    }

    // At a CR or LF: steps over one line end (CR LF, LF or CR).
    void consumeLineEnd()
    {
        if (m_data[m_pos] == '\r' && m_pos + 1 < m_size && m_data[m_pos + 1] == '\n')
            ++m_pos;
        ++m_pos;
        ++m_line;
        m_atLineStart = true;
    }

    const unsigned char *m_data;
    qsizetype m_size;
    Encoding m_encoding;
    qsizetype m_pos = 0;
    qint64 m_line = 1;
    bool m_atLineStart = true;
};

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
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    qsizetype size = bytes.size();
    if (size == 0 || data == nullptr) {
        data = nullptr;
        size = 0;
    }

    Encoding encoding = Encoding::Windows1252;
    if (isValidUtf8(data, size)) {
        encoding = Encoding::Utf8;
        if (size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF) {
            data += 3;
            size -= 3;
        }
    }

    FieldReader reader(data, size, encoding);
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
                               QStringLiteral("The count of category %1 is not a number.").arg(k))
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
