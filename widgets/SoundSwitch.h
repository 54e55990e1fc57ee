#pragma once

#include "widgets/CommandButton.h"

#include <QKeySequence>
#include <QList>

// The "Sound On/Off" button: pressed in while the sound is on, out while it is off. Pressed in it
// keeps a plain face (not the dotted one of a classic checked button, which a child cannot read
// through), and a speaker beside the caption shows the state to a child who cannot read: with
// its waves when the sound is on, crossed out when it is off.
class SoundSwitch : public CommandButton
{
    Q_OBJECT

public:
    explicit SoundSwitch(QWidget *parent = nullptr);
    // Where the caption may go beside the speaker, in which it wraps.
    QSize captionRoom() const;

    // The sound switched by the child: shown, and said to a screen reader ("Sound on"), unless
    // the switch has the focus and so tells its new state itself.
    void switchTo(bool on);
    static QString stateText(bool on);
    // The keys that switch it in a window: S, and the letter its caption underlines in the
    // language spoken (T in German's "&Ton an/aus"), which is what a reader of that language
    // looks for.
    QList<QKeySequence> keys() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintSpeaker(QPainter &painter, const QRectF &area, bool on) const;
};
