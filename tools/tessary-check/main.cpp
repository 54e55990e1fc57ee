#include "ContentCheck.h"
#include "forms/Appearance.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // It measures fonts and decodes pictures but never shows a window, so it needs no display,
    // whatever platform the desktop asks Qt applications to use.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tessary-check"));
    QApplication::setApplicationVersion(QStringLiteral(TESSARY_VERSION));
    Appearance::apply(app);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Checks Tessary's content (picdata.txt, pics/, sounds/) and reports every problem at once.\n"
        "Exit status 0 when Tessary will run the content without a failure, 1 otherwise, 2 for a wrong command line."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FOLDER"),
                                 QStringLiteral("The program folder to check, or its picdata.txt (default: the folder "
                                                "of this program)."));
    QTextStream err(stderr);
    if (!parser.parse(QApplication::arguments())) {
        err << "tessary-check: " << parser.errorText() << "\n\n" << parser.helpText();
        return 2;
    }
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    const QStringList args = parser.positionalArguments();
    if (args.size() > 1) {
        err << "tessary-check: give at most one folder\n";
        return 2;
    }
    // Like the program, this finds its folder from its own real file, not the working directory.
    const QString folder = args.isEmpty() ? QApplication::applicationDirPath() : ContentCheck::folderOf(args.first());

    const ContentCheck::Report report = ContentCheck::check(folder);
    QTextStream out(stdout);
    out << "Checking " << folder << "\n";
    for (const ContentCheck::Finding &finding : report.findings)
        out << ContentCheck::describe(finding) << "\n";
    out << ContentCheck::summary(report) << "\n";
    return report.passed() ? 0 : 1;
}
