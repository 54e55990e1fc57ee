#include "forms/Form.h"

#include "forms/FormWindow.h"
#include "forms/PictureBox.h"
#include "forms/Scanning.h"
#include "forms/Shell.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QShortcut>
#include <QTimer>

Form::Form(Shell &shell, QString name)
    : m_shell(shell)
    , m_name(std::move(name))
{
    m_shell.add(this);
}

Form::~Form()
{
    m_shell.remove(this);
    delete m_window.data();
}

QWidget *Form::window() const
{
    return m_window.data();
}

void Form::show()
{
    if (!isLoaded())
        load();
    if (isLoaded())
        m_window->show();
}

void Form::load()
{
    const WindowSpec spec = windowSpec();
    auto *window = new FormWindow(this, spec.toolWindow);
    window->setObjectName(m_name);
    window->setWindowTitle(spec.caption);
    const QSize client(Layout::pixels(spec.clientWidth), Layout::pixels(spec.clientHeight));
    window->client()->resize(client);
    window->setFixedSize(spec.toolWindow ? client.grownBy(QMargins(1, 1, 1, 1)) : client);
    m_window = window;
    try {
        build(Layout::build(window->client(), layout()));
        start();
        const QList<QWidget *> choices = scanChoices();
        if (m_shell.scan().isOn() && !choices.isEmpty())
            m_scanning = new Scanning(m_shell.scan(), window, window->client(), choices);
    } catch (...) {
        // A failed load leaves nothing half-built behind.
        unload();
        throw;
    }
}

void Form::unload()
{
    if (!m_window)
        return;
    FormWindow *window = m_window;
    m_window = nullptr;
    window->hide();
    // A timer of the window dies with it, even before the deferred delete.
    for (QTimer *timer : window->findChildren<QTimer *>())
        timer->stop();
    // Deleted once the running handler is over: it may be one of this window's own buttons.
    window->deleteLater();
}

void Form::centre()
{
    m_window->centreOnScreen();
}

void Form::handleInput(const std::function<void()> &handler)
{
    FormWindow *window = m_window;
    m_shell.handle(handler);
    // Still this window's own (not unloaded or loaded anew by the handler).
    if (m_scanning && window && m_window == window && window->isVisible())
        m_scanning->restart();
}

void Form::onClick(QAbstractButton *button, std::function<void()> handler)
{
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [this, handler = std::move(handler)] { handleInput(handler); });
}

void Form::onClick(PictureBox *box, std::function<void()> handler)
{
    QObject::connect(box, &PictureBox::clicked, box, [this, handler = std::move(handler)] { handleInput(handler); });
}

void Form::onKey(const QKeySequence &key, std::function<void()> handler)
{
    auto *shortcut = new QShortcut(key, m_window);
    shortcut->setAutoRepeat(false);
    QObject::connect(shortcut, &QShortcut::activated, shortcut,
                     [this, handler = std::move(handler)] { handleInput(handler); });
}
