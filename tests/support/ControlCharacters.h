#pragma once

#include <QString>

#include <algorithm>

// True when the text holds a control character other than a line end: something a terminal or
// a message box would not show as text (a NUL, say, from a file saved as UTF-16).
inline bool hasControlCharacters(const QString &text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.category() == QChar::Other_Control && c != QLatin1Char('\n'); });
}
