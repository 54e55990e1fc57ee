// Helper of sound_player_test: holds an open player and plays the WAV named by its argument
// over and over, so the test can end it with a signal in the middle of a sound. It opens and
// closes one player first, so its standard error shows how often the driver is reported.
#include "media/SdlSoundPlayer.h"

#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    {
        SdlSoundPlayer first;
        first.deviceFormat();
    }
    SdlSoundPlayer player;
    player.startOpening();
    if (!player.deviceFormat())
        return 3;
    std::puts("ready");
    std::fflush(stdout);
    const QString path = QString::fromLocal8Bit(argv[1]);
    for (;;)
        player.play(path);
}
