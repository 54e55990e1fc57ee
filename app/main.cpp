#include "app/FontWarmUp.h"
#include "app/Program.h"
#include "forms/Appearance.h"
#include "media/SdlSoundPlayer.h"
#include "state/Media.h"
#include "state/SoundWaker.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    FontWarmUp fonts;
    QApplication app(argc, argv);
    // Also what the window system shows for the splash, whose own caption is empty.
    QApplication::setApplicationName(QStringLiteral("Tessary"));
    fonts.wait();
    Appearance::apply(app);
    SdlSoundPlayer player;
    Media::setPlayer(&player);
    SoundWaker waker;
    app.installEventFilter(&waker);
    // The sound device opens on its own thread and the icon comes once the splash is up, so
    // neither delays it.
    return Program::run([&app, &player] {
        player.startOpening();
        Appearance::applyWindowIcon(app);
    });
}
