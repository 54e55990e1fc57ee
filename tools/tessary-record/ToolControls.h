#pragma once

#include <QString>

#include "RecordingFolder.h"

class LevelMeter;
class PictureBox;
class QComboBox;
class QIcon;
class QLabel;
class QPushButton;
class QWidget;
class Speaker;
class WordLabel;

// The controls of the recorder's panels and its word dialog, in the desktop's own look, each
// made with its name; their layouts place them.
namespace ToolControls {

// Never a default button: Enter in a text field does what the field says, not a button's job.
QPushButton *button(const QString &caption, const QString &name, QWidget *parent);
// A drop-down list, filled by its panel.
QComboBox *list(const QString &name, QWidget *parent);
// The label of a control: a screen reader reads it as the control's name, and its & letter
// (Alt with it) goes to the control.
QLabel *label(const QString &text, QWidget *control, QWidget *parent);

// The word's picture and the word, as large as the Learn window shows them, the word on white;
// and the microphone's level beside them.
PictureBox *picture(QWidget *parent);
WordLabel *word(QWidget *parent);
LevelMeter *meter(QWidget *parent);
// The word of folder shown: its picture as the Learn window shows it (an empty box when it cannot
// be loaded), named by its word for a screen reader, and the word.
void showWord(PictureBox *picture, WordLabel *word, const QString &folder, const RecordingFolder::Item &item);

// A picture file as the icon of a list's row; none when it cannot be read (tessary-check names it).
QIcon pictureIcon(const QString &path);

// Plays the sound with every control of the window resting (greyed, and painted so before the
// sound starts, as the speaker paints first), as Tessary takes no click while a word is said;
// they are back, with the focus where it was, the moment it ends.
void playResting(QWidget *window, Speaker &speaker, const QString &path);

} // namespace ToolControls
