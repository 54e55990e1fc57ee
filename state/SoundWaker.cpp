#include "state/SoundWaker.h"

#include "state/Media.h"

#include <QEvent>

bool SoundWaker::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress)
        Media::prepareSound();
    return QObject::eventFilter(watched, event);
}
