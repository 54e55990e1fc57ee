#include "core/CommandLine.h"

#include <cstdio>

namespace {

bool isHelp(const QString &argument)
{
    return argument == QLatin1String("--help") || argument == QLatin1String("-h");
}

bool isVersion(const QString &argument)
{
    return argument == QLatin1String("--version") || argument == QLatin1String("-v");
}

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

CommandLine::CommandLine(Program program, const QStringList &arguments)
    : m_program(std::move(program))
{
    if (arguments.size() == 1 && isHelp(arguments.first())) {
        m_action = Action::Help;
        return;
    }
    if (arguments.size() == 1 && isVersion(arguments.first())) {
        m_action = Action::Version;
        return;
    }
    bool optionsEnded = false;
    bool requestSeen = false; // help or version beside something else
    for (const QString &argument : arguments) {
        if (!optionsEnded && m_program.takesFolder && argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && (isHelp(argument) || isVersion(argument))) {
            requestSeen = true;
        } else if (!optionsEnded && argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            refuse(argument);
            return;
        } else if (m_program.takesFolder && m_folder.isEmpty() && !argument.isEmpty()) {
            m_folder = argument;
        } else {
            refuse(argument);
            return;
        }
    }
    // Help or version asked for together with something that would be understood alone.
    if (requestSeen)
        refuse(arguments.at(1));
}

CommandLine::CommandLine(Program program, int argc, char *argv[])
    : CommandLine(std::move(program), argumentsOf(argc, argv))
{
}

void CommandLine::refuse(const QString &argument)
{
    m_action = Action::Refuse;
    m_refused = argument;
}

int CommandLine::answer() const
{
    switch (m_action) {
    case Action::Run:
        return 0;
    case Action::Help:
        std::fputs(qPrintable(m_program.usage), stdout);
        return 0;
    case Action::Version:
        std::fputs(qPrintable(m_program.version + QLatin1Char('\n')), stdout);
        return 0;
    case Action::Refuse:
        break;
    }
    const bool option = m_refused.startsWith(QLatin1Char('-')) && m_refused.size() > 1 && !isHelp(m_refused)
                        && !isVersion(m_refused);
    std::fputs(qPrintable(QStringLiteral("%1: %2 \"%3\"\n\n")
                              .arg(m_program.name,
                                   QLatin1String(option ? "unknown option" : "unexpected argument"), m_refused)
                          + m_program.usage),
               stderr);
    return 2;
}
