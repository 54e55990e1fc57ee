#pragma once

#include <QString>

class PictureBox;
class SoundPlayer;

// The one way windows reach content files: path forming, picture loading and sound playing.
namespace Media {

// The player every sound goes through; not owned. With none set, sounds are silent.
void setPlayer(SoundPlayer *player);
SoundPlayer *player();

// Full path of a catalogue name under the program folder's pics/ or sounds/: as formed, or the
// file that differs only in letter case; empty for a name that leads outside the folder.
QString picturePath(const QString &name);
QString soundPath(const QString &name);

// Loads pics/<name> into the box, replacing its picture. Throws ProgramError when the file is
// missing or is no readable image.
void showPicture(PictureBox *box, const QString &name);

// With sound on (intSound = 1) plays sounds/<name> to its end, after painting what the windows
// show; input made while it plays is dropped. With sound off the file is never looked at.
// The answer cues go through here too.
void playSound(const QString &name);

// The answer cues in sounds/.
inline constexpr char rightAnswerCue[] = "ding.wav";
inline constexpr char wrongAnswerCue[] = "boing.wav";

// 1 becomes 0, anything else becomes 1.
void toggleSound();

} // namespace Media
