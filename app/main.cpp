#include "app/FontWarmUp.h"
#include "app/Program.h"
#include "core/CommandLine.h"
#include "core/DesktopDisplay.h"
#include "core/Version.h"
#include "widgets/Appearance.h"
#include "widgets/MessageBoxes.h"
#include "media/SdlSoundPlayer.h"
#include "state/Context.h"
#include "state/SettingsFile.h"
#include "state/SoundWaker.h"

#include <QApplication>
#include <QCoreApplication>
#include <cstdio>

namespace {

// The name the program goes by in its messages.
constexpr char title[] = "Tessary";

CommandLine::Program commandLineProgram()
{
    return {QStringLiteral("tessary"), QStringLiteral("Tessary " TESSARY_VERSION),
            QCoreApplication::translate(
                "Usage",
                "Usage: tessary [--help | --version]\n"
                "       tessary [--scan[=SECONDS] | --two-switches] [--keep]\n"
                "\n"
                "Tessary teaches young children the names of everyday things from pictures and spoken\n"
                "words. It shows the content in the folder that holds the program file: picdata.txt,\n"
                "pics/ and sounds/. Check home-made content with tessary-check, and record your own\n"
                "voice for its words with tessary-record.\n"
                "\n"
                "Switch access, for a child who plays with one or two switches (a big button that\n"
                "sends Space or Enter) instead of a mouse:\n"
                "  --scan[=SECONDS]  one switch: the highlight steps through the choices every\n"
                "                    SECONDS (0.5 to 10, 2 when not given); Space, Enter or a\n"
                "                    click picks the highlighted choice\n"
                "  --two-switches    two switches: Space moves the highlight, Enter picks\n"
                "  --keep            keep the switch access of this command line (none when it\n"
                "                    names none) for every later start\n"
                "Without them the switch access last kept is used.\n"
                "\n"
                "  -h, --help     show this help and exit\n"
                "  -v, --version  show the version and exit\n"),
            false, true};
}

} // namespace

int main(int argc, char *argv[])
{
    const CommandLine commandLine(commandLineProgram(), argc, argv);
    if (commandLine.action() != CommandLine::Action::Run)
        return commandLine.answer();
    if (DesktopDisplay::missing())
        return DesktopDisplay::refuse(QLatin1String(title));

    FontWarmUp fonts;
    DesktopDisplay::catchFailureToConnect(QLatin1String(title));
    QApplication app(argc, argv);
    DesktopDisplay::connected();
    Program::nameApplication();
    fonts.wait();
    Appearance::apply(app);
    SdlSoundPlayer player;
    // The content lies beside the program's own file, wherever it is started from.
    Context context(QApplication::applicationDirPath(), &player);
    // The command line's switch access for this run, else the one kept; --keep keeps it.
    const QString settingsPath = SettingsFile::defaultPath();
    const ScanSettings scan = commandLine.scan().value_or(commandLine.keep() ? ScanSettings{}
                                                                             : SettingsFile::read(settingsPath));
    QString error;
    if (commandLine.keep() && !SettingsFile::write(settingsPath, scan, &error))
        std::fprintf(stderr, "tessary: could not keep the setting in %s: %s\n", qPrintable(settingsPath),
                     qPrintable(error));
    SoundWaker waker(context);
    app.installEventFilter(&waker);
    MessageBoxes messages;
    // The sound device opens on its own thread and the icon comes once the splash is up, so
    // neither delays it.
    return Program::run(context, messages, scan, [&app, &player] {
        player.startOpening();
        Appearance::applyWindowIcon(app);
    });
}
