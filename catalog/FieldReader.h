#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// Splits the bytes of a picdata.txt into fields by the rules in CatalogReader.h, one field per
// call. The encoding is decided once for the whole file and a UTF-8 byte-order mark dropped, as
// the reader does; a content check that splits the same bytes gets the same fields.
class FieldReader
{
public:
    struct Field
    {
        QString text;        // the value as read
        qint64 line = 0;     // the line on which the field begins
        qsizetype begin = 0; // where it stands in the bytes, quotes included, blanks around it not
        qsizetype end = 0;
        // A quoted field with more than blanks between its closing quote and its end: that
        // text is dropped, so the value is not what its line shows.
        bool textAfterQuote = false;
    };

    explicit FieldReader(QByteArrayView bytes);

    // The next field, or false at the end of the file.
    bool next(Field *field);

    // The field as it stands in the file, quotes and all.
    QString written(const Field &field) const;

    // The number of the file's last line: line ends counted, plus a last line without one.
    qint64 lastLine() const;

    // Whether the file is read as UTF-8 (else as Windows-1252).
    bool isUtf8() const { return m_utf8; }
    // Bytes dropped in front of the first field's positions: 3 for a UTF-8 byte-order mark.
    qsizetype markLength() const { return m_markLength; }

    // The text as Windows-1252 bytes, as this reader decodes them; nothing when a character
    // has no byte there.
    static std::optional<QByteArray> toWindows1252(const QString &text);
    // Bytes read as Windows-1252, as this reader decodes a file that is not UTF-8.
    static QString fromWindows1252(QByteArrayView bytes);

private:
    bool endsLineAt(qsizetype i) const;
    void consumeLineEnd();
    QString decode(qsizetype begin, qsizetype end) const;

    const unsigned char *m_data = nullptr;
    qsizetype m_size = 0;
    bool m_utf8 = false;
    qsizetype m_markLength = 0;
    qsizetype m_pos = 0;
    qint64 m_line = 1;
    bool m_atLineStart = true;
};
