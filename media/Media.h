#pragma once

#include <QString>

class PictureBox;
class SoundPlayer;

// The one way windows reach content files: path forming, picture loading and sound playing.
namespace Media {

// The player every sound goes through; not owned. With none set, sounds are silent.
void setPlayer(SoundPlayer *player);
SoundPlayer *player();

// Full path of a catalogue name under the program folder's pics/ or sounds/.
QString picturePath(const QString &name);
QString soundPath(const QString &name);

// Loads pics/<name> into the box, replacing its picture. Throws ProgramError when the file is
// missing or is no readable image.
void showPicture(PictureBox *box, const QString &name);

// With sound on (intSound = 1) plays sounds/<name> to its end, after painting what the windows
// show; input made while it plays is dropped. With sound off the file is never looked at.
void playSound(const QString &name);

// 1 becomes 0, anything else becomes 1.
void toggleSound();

} // namespace Media
