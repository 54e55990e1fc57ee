#include "forms/Form.h"

#include "forms/FormWindow.h"
#include "forms/PictureBox.h"
#include "forms/Shell.h"

#include <QAbstractButton>
#include <QTimer>
#include <stdexcept>

namespace {
QList<Form *> &registry()
{
    static QList<Form *> forms;
    return forms;
}
} // namespace

Form::Form(QString name)
    : m_name(std::move(name))
{
    registry().append(this);
}

Form::~Form()
{
    registry().removeAll(this);
    delete m_window.data();
}

bool Form::anyLoaded()
{
    return std::any_of(registry().cbegin(), registry().cend(), [](const Form *f) { return f->isLoaded(); });
}

void Form::unloadAll()
{
    for (Form *form : registry())
        form->Unload();
}

QWidget *Form::window() const
{
    return m_window.data();
}

QWidget *Form::control(const QString &name) const
{
    QWidget *w = m_controls.value(name);
    if (!w)
        throw std::logic_error(qPrintable(QStringLiteral("%1 has no control %2%3")
                                              .arg(m_name, name, isLoaded() ? QString() : QStringLiteral(" (not loaded)"))));
    return w;
}

void Form::throwWrongKind(const QString &controlName) const
{
    throw std::logic_error(qPrintable(QStringLiteral("%1: control %2 is of another kind").arg(m_name, controlName)));
}

void Form::Show()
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
    m_controls = Layout::build(window->client(), layout());
    connectHandlers();
    try {
        Form_Load();
    } catch (...) {
        // A failed load leaves nothing half-built behind.
        Unload();
        throw;
    }
}

void Form::Unload()
{
    if (!m_window)
        return;
    FormWindow *window = m_window;
    m_window = nullptr;
    m_controls.clear();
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

void Form::onClick(const QString &controlName, std::function<void()> handler)
{
    QWidget *w = control(controlName);
    auto run = [handler = std::move(handler)] { Shell::handle(handler); };
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        QObject::connect(button, &QAbstractButton::clicked, button, run);
    else if (auto *box = qobject_cast<PictureBox *>(w))
        QObject::connect(box, &PictureBox::clicked, box, run);
    else
        throw std::logic_error(qPrintable(QStringLiteral("%1: control %2 takes no clicks").arg(m_name, controlName)));
}
