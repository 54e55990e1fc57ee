#pragma once

#include <QObject>

class Context;
class QEvent;

// Readies a resting sound device while a button is still held down: a press comes about a
// tenth of a second before the click whose handler plays the word, time enough for a sound
// server to set up a stream. Installed on the application; with sound off it does nothing, and
// input dropped while a sound plays never reaches it.
class SoundWaker : public QObject
{
    Q_OBJECT

public:
    explicit SoundWaker(Context &context);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Context &m_context;
};
