#include "widgets/WindowRunner.h"

#include "core/ProgramError.h"
#include "widgets/Messages.h"
#include "widgets/Window.h"

#include <QApplication>
#include <QWidget>

WindowRunner::WindowRunner(Messages &messages)
    : m_messages(messages)
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installNativeEventFilter(&m_keyRepeats);
}

WindowRunner::~WindowRunner()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(&m_keyRepeats);
}

void WindowRunner::end(int exitStatus)
{
    if (m_ended)
        return;
    m_ended = true;
    m_status = exitStatus;
    QCoreApplication::exit(exitStatus);
}

void WindowRunner::run(const std::function<void()> &handler)
{
    if (m_ended)
        return;
    ++m_depth;
    try {
        handler();
    } catch (const ProgramError &error) {
        fatal(error.message());
    } catch (const std::exception &error) {
        // Our own exceptions carry UTF-8; the standard library's say plain ASCII.
        fatal(QString::fromUtf8(error.what()));
    } catch (...) {
        // Whatever it was, it must not skip the count below, or the program never ends.
        fatal(QCoreApplication::translate("WindowRunner", "An unknown error"));
    }
    --m_depth;
    // Ending inside a handler would end the modal loops it may still be in.
    if (m_depth == 0 && m_quitting)
        end(0);
}

void WindowRunner::handOver(Window &current, Window &next)
{
    next.open();
    current.hide();
}

void WindowRunner::quit()
{
    m_quitting = true;
    if (m_depth == 0)
        end(0);
}

void WindowRunner::fatal(const QString &message)
{
    if (m_ended)
        return;
    m_messages.fatal(message);
    for (QWidget *w : QApplication::topLevelWidgets())
        w->hide();
    end(1);
}

void WindowRunner::message(QWidget *parent, const QString &text, const QImage &picture)
{
    m_messages.message(parent, text, picture);
}
