#pragma once

#include <QString>

// Plays one WAV file synchronously: returns only when the last sample has been heard. A file
// that is missing or cannot be decoded plays the default sound instead; nothing is thrown.
// The program's player is SdlSoundPlayer; main() hands it to the Context, through whose
// Speaker every sound of the windows goes.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString &path) = 0;
    // A sound may come soon (a button is being pressed): a player whose device rests may get it
    // ready meanwhile. Returns at once.
    virtual void prepare() {}
    // Lets `ms` milliseconds pass, as a stretch of silence would: returns when they are over.
    virtual void pause(int ms);
};
