#include "media/SoundPlayer.h"

#include <chrono>
#include <thread>

void SoundPlayer::pause(int ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
