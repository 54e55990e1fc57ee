#pragma once

#include <QString>

// Plays one WAV file synchronously: returns only when the last sample has been heard. A file
// that is missing or cannot be decoded plays the default sound instead; nothing is thrown.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString &path) = 0;
};
