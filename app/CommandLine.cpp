#include "app/CommandLine.h"

#include <algorithm>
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

} // namespace

CommandLine::CommandLine(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return;
    if (arguments.size() == 1 && isHelp(arguments.first())) {
        m_action = Action::Help;
    } else if (arguments.size() == 1 && isVersion(arguments.first())) {
        m_action = Action::Version;
    } else {
        m_action = Action::Refuse;
        // The first argument not understood, or the second of two that are.
        const auto unknown = std::find_if(arguments.begin(), arguments.end(),
                                          [](const QString &a) { return !isHelp(a) && !isVersion(a); });
        m_refused = unknown != arguments.end() ? *unknown : arguments.at(1);
    }
}

CommandLine::CommandLine(int argc, char *argv[])
    : CommandLine([argc, argv] {
        QStringList arguments;
        for (int i = 1; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        return arguments;
    }())
{
}

int CommandLine::answer() const
{
    switch (m_action) {
    case Action::Run:
        return 0;
    case Action::Help:
        std::fputs(qPrintable(usage()), stdout);
        return 0;
    case Action::Version:
        std::fputs(qPrintable(version() + QLatin1Char('\n')), stdout);
        return 0;
    case Action::Refuse:
        break;
    }
    const bool option = m_refused.startsWith(QLatin1Char('-')) && !isHelp(m_refused) && !isVersion(m_refused);
    std::fputs(qPrintable(QStringLiteral("tessary: %1 \"%2\"\n\n")
                              .arg(QLatin1String(option ? "unknown option" : "unexpected argument"), m_refused)
                          + usage()),
               stderr);
    return 2;
}

QString CommandLine::usage()
{
    return QStringLiteral(
        "Usage: tessary [--help | --version]\n"
        "\n"
        "Tessary teaches young children the names of everyday things from pictures and spoken\n"
        "words. It shows the content in the folder that holds the program file: picdata.txt,\n"
        "pics/ and sounds/. Check home-made content with tessary-check.\n"
        "\n"
        "  -h, --help     show this help and exit\n"
        "  -v, --version  show the version and exit\n");
}

QString CommandLine::version()
{
    return QStringLiteral("Tessary " TESSARY_VERSION);
}
