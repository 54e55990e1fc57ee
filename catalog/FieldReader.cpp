#include "catalog/FieldReader.h"

#include <algorithm>
#include <iterator>

// One pass over the bytes, never looking outside the buffer. Every loop below moves forward
// through the bytes, so the work is linear in the size of the input whatever it holds.

namespace {

// Windows-1252 bytes 0x80..0x9F; the undefined ones map to the C1 control of the same number.
constexpr char16_t cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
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
QString decodeBytes(const unsigned char *p, qsizetype n, bool utf8)
{
    QString out;
    out.reserve(n);
    if (!utf8) {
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
            u = char32_t(c & 0x07) << 18 | char32_t(p[i + 1] & 0x3F) << 12 | char32_t(p[i + 2] & 0x3F) << 6
                | (p[i + 3] & 0x3F);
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

} // namespace

FieldReader::FieldReader(QByteArrayView bytes)
{
    if (bytes.size() > 0 && bytes.data() != nullptr) {
        m_data = reinterpret_cast<const unsigned char *>(bytes.data());
        m_size = bytes.size();
    }
    m_utf8 = isValidUtf8(m_data, m_size);
    if (m_utf8 && m_size >= 3 && m_data[0] == 0xEF && m_data[1] == 0xBB && m_data[2] == 0xBF) {
        m_data += 3;
        m_size -= 3;
        m_markLength = 3;
    }
}

QString FieldReader::fromWindows1252(QByteArrayView bytes)
{
    return decodeBytes(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size(), false);
}

std::optional<QByteArray> FieldReader::toWindows1252(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out.append(char(c));
            continue;
        }
        const char16_t *const high = std::find(std::begin(cp1252High), std::end(cp1252High), c);
        if (high == std::end(cp1252High))
            return std::nullopt;
        out.append(char(0x80 + (high - std::begin(cp1252High))));
    }
    return out;
}

bool FieldReader::next(Field *field)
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
    field->begin = m_pos;
    field->textAfterQuote = false;

    if (m_data[m_pos] == '"') {
        const qsizetype start = ++m_pos;
        while (m_pos < m_size && m_data[m_pos] != '"' && !isLineEnd(m_data[m_pos]))
            ++m_pos;
        field->text = decode(start, m_pos);
        if (m_pos < m_size && m_data[m_pos] == '"')
            ++m_pos; // the closing quote
        // Whatever stands after the closing quote, up to the field's end, is skipped.
        const qsizetype closed = m_pos;
        while (m_pos < m_size && m_data[m_pos] != ',' && !isLineEnd(m_data[m_pos]))
            ++m_pos;
        field->end = m_pos;
        while (field->end > closed && isBlank(m_data[field->end - 1]))
            --field->end;
        field->textAfterQuote = field->end > closed;
    } else {
        const qsizetype start = m_pos;
        while (m_pos < m_size && m_data[m_pos] != ',' && !isLineEnd(m_data[m_pos]))
            ++m_pos;
        qsizetype end = m_pos;
        while (end > start && isBlank(m_data[end - 1]))
            --end;
        field->text = decode(start, end);
        field->end = end;
    }

    if (m_pos < m_size) {
        if (m_data[m_pos] == ',')
            ++m_pos;
        else
            consumeLineEnd();
    }
    return true;
}

QString FieldReader::written(const Field &field) const
{
    return decode(field.begin, field.end);
}

qint64 FieldReader::lastLine() const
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

// True at the last byte of a line end: an LF, or a CR not followed by an LF.
bool FieldReader::endsLineAt(qsizetype i) const
{
    return m_data[i] == '\n' || (m_data[i] == '\r' && (i + 1 == m_size || m_data[i + 1] != '\n'));
}

// At a CR or LF: steps over one line end (CR LF, LF or CR).
void FieldReader::consumeLineEnd()
{
    if (m_data[m_pos] == '\r' && m_pos + 1 < m_size && m_data[m_pos + 1] == '\n')
        ++m_pos;
    ++m_pos;
    ++m_line;
    m_atLineStart = true;
}

QString FieldReader::decode(qsizetype begin, qsizetype end) const
{
    return decodeBytes(m_data + begin, end - begin, m_utf8);
}
