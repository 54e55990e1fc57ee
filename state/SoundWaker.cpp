#include "state/SoundWaker.h"

#include "state/Context.h"

#include <QEvent>

SoundWaker::SoundWaker(Context &context)
    : m_context(context)
{
}

bool SoundWaker::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress)
        m_context.prepareSound();
    return QObject::eventFilter(watched, event);
}
