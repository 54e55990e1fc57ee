#pragma once

#include <QString>
#include <QStringList>
#include <exception>

// The errors that end the program. Nothing catches them but the one fatal-error path
// (WindowRunner::run), which shows message() and closes every window.
//
// The one error contract of the program's code: content the program cannot do without (the
// catalogue, a picture, an index into the catalogue, a number read from it) fails by throwing
// ProgramError; content with a fallback (a sound, which falls back to the chime; a picture
// stored with the program) comes back as an empty value, a null image or std::nullopt, and
// nothing is thrown.
class ProgramError : public std::exception
{
public:
    enum class Kind {
        FileNotFound,
        SubscriptOutOfRange,
        TypeMismatch,
        InputPastEndOfFile,
        InvalidPicture,
    };

    explicit ProgramError(Kind kind, QString detail = {});

    Kind kind() const { return m_kind; }
    QString detail() const { return m_detail; }
    QString path() const { return m_path; }
    int line() const { return m_line; }
    bool hasField() const { return m_hasField; }
    QString field() const { return m_field; }

    ProgramError &withPath(const QString &path);
    ProgramError &withLine(int line);
    ProgramError &withField(const QString &field);

    // The kind in plain words, e.g. "Subscript out of range".
    static QString kindName(Kind kind);
    // Kind, then the file, line and field where they apply, one to a line.
    QString message() const;
    // The text with each control character replaced by U+FFFD: a field read from a file saved in
    // another encoding (UTF-16 gives a NUL after every letter) must not reach a terminal or a
    // message box as control characters.
    static QString printable(const QString &text);
    // Text from the content in double quotes, as printable() shows it: for every message that
    // names a word or a file.
    static QString quoted(const QString &text);

    const char *what() const noexcept override;

private:
    Kind m_kind;
    QString m_detail;
    QString m_path;
    int m_line = 0;
    bool m_hasField = false;
    QString m_field;
    mutable QByteArray m_what;
};
