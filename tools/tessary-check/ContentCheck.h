#pragma once

#include <QList>
#include <QString>

class WindowMeasures;

// Checks a program folder the way the program will use it: the catalogue through the program's
// own reader, every named picture through its picture loader, every named sound through its WAV
// decoder, every word through its word label. A problem is something that ends the program, or
// that a child would meet as broken content (a chime for a word, a game that will not start, a
// right answer counted wrong, a word cut off); a warning is something that works but is worth
// a look. Needs a QGuiApplication.
class ContentCheck
{
public:
    enum class Severity { Problem, Warning };

    struct Finding
    {
        Severity severity = Severity::Problem;
        int line = 0; // of picdata.txt; 0 when there is none to give
        QString text;
    };

    struct Report
    {
        QList<Finding> findings;
        bool catalogueRead = false;
        int items = 0;

        int count(Severity severity) const;
        // True when the program will run the whole content without a failure.
        bool passed() const { return count(Severity::Problem) == 0; }
    };

    static Report check(const QString &programFolder);

    // One finding as a line of the report.
    static QString describe(const Finding &finding);
    // The closing lines: counts, and what they mean for the program.
    static QString summary(const Report &report);
};
