#include "FrmRecord.h"
#include "RecordingFolder.h"
#include "SdlCapture.h"
#include "core/CommandLine.h"
#include "core/DesktopDisplay.h"
#include "forms/Appearance.h"
#include "forms/MessageBoxes.h"
#include "forms/Shell.h"
#include "forms/Speaker.h"
#include "media/SdlSoundPlayer.h"

#include <QApplication>
#include <QTextStream>

namespace {

constexpr char name[] = "tessary-record";

CommandLine::Program commandLineProgram()
{
    return {QLatin1String(name), QStringLiteral("tessary-record " TESSARY_VERSION),
            QStringLiteral("Usage: tessary-record [--help | --version] [FOLDER]\n"
                           "\n"
                           "Records your own voice for every word of a Tessary program folder: each word's picture\n"
                           "and word are shown, you record it from the microphone (up to 3 seconds), hear it, and\n"
                           "keep it as the word's sound in sounds/. Takes are trimmed, freed of hum and brought to\n"
                           "the loudness of Tessary's own words; a replaced sound is kept once in\n"
                           "sounds/.tessary-record-backup/.\n"
                           "\n"
                           "  FOLDER         the program folder to record into (default: the one this program is\n"
                           "                 in); it must be one you can change: copy the installed one first\n"
                           "  -h, --help     show this help and exit\n"
                           "  -v, --version  show the version and exit\n"),
            true};
}

// Said on the terminal too, for a parent who started it from one.
void tell(Shell &shell, QWidget *parent, const QString &text)
{
    QTextStream(stderr) << "tessary-record: " << text << "\n";
    shell.message(parent, text);
}

} // namespace

int main(int argc, char *argv[])
{
    // Read before the application starts: help and version need no display.
    const CommandLine commandLine(commandLineProgram(), argc, argv);
    if (commandLine.action() != CommandLine::Action::Run)
        return commandLine.answer();
    if (DesktopDisplay::missing())
        return DesktopDisplay::refuse(QLatin1String(name));

    DesktopDisplay::catchFailureToConnect(QLatin1String(name));
    QApplication app(argc, argv);
    DesktopDisplay::connected();
    QApplication::setApplicationName(QLatin1String(name));
    Appearance::apply(app);
    Appearance::applyWindowIcon(app);

    // Like the program, it finds its folder from its own real file, not the working directory.
    const QString folder = commandLine.folder().isEmpty() ? QApplication::applicationDirPath() : commandLine.folder();

    MessageBoxes messages;
    Shell shell(messages);
    const RecordingFolder::Opened opened = RecordingFolder::open(folder);
    if (!opened.problem.isEmpty()) {
        tell(shell, nullptr, opened.problem);
        return 1;
    }

    SdlCapture microphone;
    SdlSoundPlayer player;
    Speaker speaker(&player);
    FrmRecord window(shell, folder, opened.items, microphone, speaker);
    shell.handle([&] {
        window.show();
        if (!microphone.available())
            tell(shell, window.window(), RecordingFolder::noInput());
    });
    if (shell.hasEnded())
        return shell.exitStatus();
    return QApplication::exec();
}
