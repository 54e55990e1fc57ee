#include "core/ProgramError.h"

#include <QCoreApplication>

ProgramError::ProgramError(Kind kind, QString detail)
    : m_kind(kind)
    , m_detail(std::move(detail))
{
}

ProgramError &ProgramError::withPath(const QString &path)
{
    m_path = path;
    return *this;
}

ProgramError &ProgramError::withLine(int line)
{
    m_line = line;
    return *this;
}

ProgramError &ProgramError::withField(const QString &field)
{
    m_hasField = true;
    m_field = field;
    return *this;
}

QString ProgramError::kindName(Kind kind)
{
    switch (kind) {
    case Kind::FileNotFound:
        return QCoreApplication::translate("ProgramError", "File not found");
    case Kind::SubscriptOutOfRange:
        return QCoreApplication::translate("ProgramError", "Subscript out of range");
    case Kind::TypeMismatch:
        return QCoreApplication::translate("ProgramError", "Type mismatch");
    case Kind::InputPastEndOfFile:
        return QCoreApplication::translate("ProgramError", "Input past end of file");
    case Kind::InvalidPicture:
        return QCoreApplication::translate("ProgramError", "Invalid picture");
    }
    return {};
}

QString ProgramError::message() const
{
    QStringList lines{kindName(m_kind)};
    if (!m_detail.isEmpty())
        lines << m_detail;
    if (!m_path.isEmpty())
        lines << QCoreApplication::translate("ProgramError", "File: %1").arg(m_path);
    if (m_line > 0)
        lines << QCoreApplication::translate("ProgramError", "Line: %1").arg(m_line);
    if (m_hasField)
        lines << QCoreApplication::translate("ProgramError", "Field: \"%1\"").arg(printable(m_field));
    return lines.join(QLatin1Char('\n'));
}

QString ProgramError::quoted(const QString &text)
{
    return QLatin1Char('"') + printable(text) + QLatin1Char('"');
}

QString ProgramError::printable(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    }
    return out;
}

const char *ProgramError::what() const noexcept
{
    m_what = message().toUtf8();
    return m_what.constData();
}
