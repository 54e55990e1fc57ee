#pragma once

#include <QString>
#include <QStringList>

// The program's command line, read before anything else starts. It takes no arguments but a
// request for help or for the version: anything else is refused, so a mistyped option never
// goes unnoticed while the program starts as if it had been understood.
class CommandLine
{
public:
    enum class Action { Run, Help, Version, Refuse };

    // The arguments after the program's name.
    explicit CommandLine(const QStringList &arguments);
    CommandLine(int argc, char *argv[]);

    Action action() const { return m_action; }

    // For any action but Run: prints the usage or the version on standard output, or for a
    // refused command line what was wrong and the usage on standard error; returns the exit
    // status (0, or 2 when refused).
    int answer() const;

    static QString usage();
    static QString version();

private:
    Action m_action = Action::Run;
    QString m_refused; // the argument refused
};
