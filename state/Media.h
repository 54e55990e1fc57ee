#pragma once

#include <QString>

class PictureBox;
class SoundPlayer;

// The one way windows reach content files: path forming, picture loading and sound playing.
namespace Media {

// The player every sound goes through; not owned. With none set, sounds are silent.
void setPlayer(SoundPlayer *player);
SoundPlayer *player();

// Loads pics/<name> into the box, replacing its picture. Throws ProgramError when the file is
// missing or is no readable image.
void showPicture(PictureBox *box, const QString &name);

// With sound on (intSound = 1) plays sounds/<name> to its end through player(), after painting
// what the windows show; input made while it plays is dropped (InputGate). With sound off the
// file is never looked at. The answer cues go through here too.
void playSound(const QString &name);

// With sound on, tells the player that a sound may come soon (SoundPlayer::prepare).
void prepareSound();

// 1 becomes 0, anything else becomes 1.
void toggleSound();

} // namespace Media
