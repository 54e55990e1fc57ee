#include "widgets/InputGate.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QThread>

InputGate::~InputGate()
{
    if (m_depth > 0 && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

void InputGate::close()
{
    if (m_depth++ == 0 && QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

void InputGate::open()
{
    if (m_depth == 0)
        return;
    if (--m_depth == 0 && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

void InputGate::drain()
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(QThread::currentThread());
    if (!dispatcher)
        return;
    // No timers: none of them may fire inside the handler that plays the sound. Deferred
    // deletions asked for by the running handler stay queued: Qt runs them only once the
    // handler has returned to the loop that called it.
    const QEventLoop::ProcessEventsFlags flags = QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers;
    // Each pass may queue more (a press makes the toolkit synthesize a double click); the bound
    // only guards against a window system that never runs dry.
    for (int pass = 0; pass < 16 && dispatcher->processEvents(flags); ++pass) {}
}

bool InputGate::drops(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
        return true;
    case QEvent::Close:
        // The title bar's close box clicked during the sound; the program's own closes pass.
        return event->spontaneous();
    default:
        return false;
    }
}

bool InputGate::eventFilter(QObject *watched, QEvent *event)
{
    if (m_depth > 0 && drops(event)) {
        // Accepted input goes no further up the parents; an ignored close keeps the window open.
        event->setAccepted(event->type() != QEvent::Close);
        return true;
    }
    return QObject::eventFilter(watched, event);
}
