#pragma once

#include "widgets/InputGate.h"

#include <QString>

class SoundPlayer;

// Plays sounds the way the windows need them: what they show is painted first (nothing can
// paint while the sound holds the thread), and input made while the sound plays is dropped, so
// every press gives one step whatever is pressed meanwhile. Without a player it is silent.
class Speaker
{
public:
    explicit Speaker(SoundPlayer *player);

    // Plays the file to its end; an empty path or a file that does not play gives the player's
    // default sound.
    void play(const QString &path);
    // Keeps what is shown on screen for `ms` more, painted first, with input dropped as during a
    // sound (a sign shown after an answer).
    void hold(int ms);
    // A sound may come soon (a button is being pressed): the player may get ready meanwhile.
    void prepare();

    bool isPlaying() const { return m_gate.isClosed(); }

private:
    // Nothing can paint while the thread waits: what the windows show is painted first.
    static void paintWindows();

    SoundPlayer *m_player;
    InputGate m_gate;
};
