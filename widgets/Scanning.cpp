#include "widgets/Scanning.h"

#include "widgets/ControlMark.h"
#include "widgets/PictureBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

bool isSwitchKey(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

Scanning::Scanning(const ScanSettings &settings, QWidget *window, QWidget *client, QList<QWidget *> choices)
    : QObject(window)
    , m_cursor(settings.mode)
    , m_window(window)
    , m_highlight(new ControlMark(ControlMark::Kind::Highlight, client))
{
    for (QWidget *choice : choices)
        m_choices << choice;
    m_timer.setInterval(settings.stepMs);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { take(ScanCursor::Input::Tick); });
    qApp->installEventFilter(this);
    restart();
}

Scanning::~Scanning()
{
    qApp->removeEventFilter(this);
}

std::vector<bool> Scanning::available() const
{
    std::vector<bool> result;
    for (const QPointer<QWidget> &choice : m_choices)
        result.push_back(choice && choice->isEnabled());
    return result;
}

void Scanning::restart()
{
    m_cursor.setAvailable(available());
    m_cursor.restart();
    showHighlight();
    if (m_cursor.mode() == ScanSettings::Mode::OneSwitch)
        m_timer.start();
}

void Scanning::showHighlight()
{
    const int at = m_cursor.current();
    m_highlight->mark(at < 0 ? nullptr : m_choices.at(at).data());
}

void Scanning::take(ScanCursor::Input input)
{
    // A button may have been disabled by the last step (Back on the first item).
    m_cursor.setAvailable(available());
    switch (m_cursor.take(input)) {
    case ScanCursor::Outcome::Nothing:
        return;
    case ScanCursor::Outcome::Moved:
        showHighlight();
        if (input != ScanCursor::Input::Tick && m_timer.isActive())
            m_timer.start();
        return;
    case ScanCursor::Outcome::Picked:
        break;
    }
    m_timer.stop();
    QWidget *choice = m_choices.at(m_cursor.current());
    // The same as a click on it: the window's handler runs, then the window restarts the scan.
    if (auto *button = qobject_cast<QAbstractButton *>(choice))
        button->click();
    else if (auto *box = qobject_cast<PictureBox *>(choice))
        box->click();
}

bool Scanning::eventFilter(QObject *watched, QEvent *event)
{
    // Hidden, the window waits for its next open(), which restarts the scan.
    if (watched == m_window && event->type() == QEvent::Hide)
        m_timer.stop();
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != m_window || !m_window->isVisible())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyRelease:
        if (!isSwitchKey(static_cast<QKeyEvent *>(event)->key()))
            break;
        event->accept();
        return true;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (!isSwitchKey(key->key()))
            break;
        event->accept();
        // A switch held down gives one press, not a stream of them.
        if (!key->isAutoRepeat())
            take(key->key() == Qt::Key_Space ? ScanCursor::Input::Space : ScanCursor::Input::Enter);
        return true;
    }
    case QEvent::MouseButtonPress:
        event->accept();
        take(ScanCursor::Input::Click);
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        event->accept();
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
