#include "app/CommandLine.h"
#include "app/DesktopDisplay.h"
#include "app/FontWarmUp.h"
#include "app/Program.h"
#include "forms/Appearance.h"
#include "forms/MessageBoxes.h"
#include "media/SdlSoundPlayer.h"
#include "state/Context.h"
#include "state/SoundWaker.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const CommandLine commandLine(argc, argv);
    if (commandLine.action() != CommandLine::Action::Run)
        return commandLine.answer();
    if (DesktopDisplay::missing())
        return DesktopDisplay::refuse();

    FontWarmUp fonts;
    DesktopDisplay::catchFailureToConnect();
    QApplication app(argc, argv);
    DesktopDisplay::connected();
    Program::nameApplication();
    fonts.wait();
    Appearance::apply(app);
    SdlSoundPlayer player;
    // The content lies beside the program's own file, wherever it is started from.
    Context context(QApplication::applicationDirPath(), &player);
    SoundWaker waker(context);
    app.installEventFilter(&waker);
    MessageBoxes messages;
    // The sound device opens on its own thread and the icon comes once the splash is up, so
    // neither delays it.
    return Program::run(context, messages, [&app, &player] {
        player.startOpening();
        Appearance::applyWindowIcon(app);
    });
}
