#pragma once

#include <QString>
#include <QStringList>

// The command line of Tessary's three programs, read before anything else starts, so that it
// needs no display: -h or --help alone prints the usage, -v or --version alone the version, and
// a content tool takes at most one folder besides (after "--", a folder may begin with "-").
// Anything else is refused with the usage on standard error and status 2, so a mistyped option
// never goes unnoticed while the program starts as if it had been understood.
class CommandLine
{
public:
    struct Program
    {
        QString name;    // as it is typed: "tessary", "tessary-check"
        QString version; // the line --version prints
        QString usage;   // what --help prints, starting with its "Usage:" line
        bool takesFolder = false;
    };

    enum class Action { Run, Help, Version, Refuse };

    // The arguments after the program's name.
    CommandLine(Program program, const QStringList &arguments);
    CommandLine(Program program, int argc, char *argv[]);

    Action action() const { return m_action; }
    // The folder given, empty when none.
    const QString &folder() const { return m_folder; }

    // For any action but Run: prints the usage or the version on standard output, or for a
    // refused command line what was wrong and the usage on standard error; returns the exit
    // status (0, or 2 when refused).
    int answer() const;

private:
    void refuse(const QString &argument);

    Program m_program;
    Action m_action = Action::Run;
    QString m_folder;
    QString m_refused; // the argument refused
};
