#include "forms/Shell.h"

#include "core/ProgramError.h"
#include "forms/Form.h"
#include "forms/Messages.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>

Shell::Shell(Messages &messages)
    : m_messages(messages)
{
}

void Shell::add(Form *form)
{
    m_forms.append(form);
}

void Shell::remove(Form *form)
{
    m_forms.removeAll(form);
}

bool Shell::anyLoaded() const
{
    return std::any_of(m_forms.cbegin(), m_forms.cend(), [](const Form *f) { return f->isLoaded(); });
}

void Shell::end(int exitStatus)
{
    if (m_ended)
        return;
    m_ended = true;
    m_status = exitStatus;
    QCoreApplication::exit(exitStatus);
}

void Shell::handle(const std::function<void()> &handler)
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
        fatal(QStringLiteral("An unknown error"));
    }
    --m_depth;
    if (m_depth == 0 && !anyLoaded())
        end(m_ended ? m_status : 0);
}

void Shell::handOver(Form &current, Form &next)
{
    next.show();
    current.unload();
}

void Shell::fatal(const QString &message)
{
    if (m_ended)
        return;
    m_messages.fatal(message);
    for (Form *form : std::as_const(m_forms))
        form->unload();
    for (QWidget *w : QApplication::topLevelWidgets())
        w->hide();
    end(1);
}

void Shell::message(QWidget *parent, const QString &text)
{
    m_messages.message(parent, text);
}
