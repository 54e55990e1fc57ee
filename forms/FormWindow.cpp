#include "forms/FormWindow.h"

#include "forms/Form.h"
#include "forms/Layout.h"
#include "forms/Shell.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <QPainter>
#include <QWindow>

namespace {
// Frame and title bar sizes of decorated windows, as last seen on screen. The window system
// tells them only once a window is up, so the first decorated window is centred without.
QMargins &decoratedMargins()
{
    static QMargins margins;
    return margins;
}
} // namespace

FormWindow::FormWindow(Form *form, bool toolWindow)
    : m_form(form)
    , m_client(this)
    , m_toolWindow(toolWindow)
{
    if (toolWindow) {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        m_client = new QWidget(this);
        m_client->move(1, 1);
    } else {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                       | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                       | Qt::WindowCloseButtonHint);
    }
    m_client->setAutoFillBackground(true);
    QPalette pal = m_client->palette();
    pal.setColor(QPalette::Window, Layout::background());
    m_client->setPalette(pal);
}

QSize FormWindow::outerSize() const
{
    if (m_toolWindow)
        return size();
    const QMargins m = decoratedMargins();
    return size().grownBy(m);
}

void FormWindow::centreOnScreen()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QSize outer = outerSize();
    // Single precision and twips, as the layouts are given; the window lands on whole pixels.
    const float tw = float(Layout::twipsPerPixel);
    const float left = (float(screen.width()) * tw - float(outer.width()) * tw) / 2.0f;
    const float top = (float(screen.height()) * tw - float(outer.height()) * tw) / 2.0f;
    // A window larger than the screen keeps its top-left corner on it, and with it the title
    // bar by which it can be moved.
    move(screen.x() + std::max(0, int(std::lround(left / tw))), screen.y() + std::max(0, int(std::lround(top / tw))));
    m_centred = true;
    m_centredWith = decoratedMargins();
}

void FormWindow::learnFrame()
{
    if (m_toolWindow || !windowHandle() || !isVisible())
        return;
    const QMargins real = windowHandle()->frameMargins();
    if (real.isNull())
        return;
    decoratedMargins() = real;
    // The first decorated window was centred before its frame was known: centre it again.
    if (m_centred && m_centredWith != real)
        centreOnScreen();
}

void FormWindow::closeEvent(QCloseEvent *event)
{
    // The form decides: unloading hides and destroys this window itself.
    event->ignore();
    Form *form = m_form;
    form->shell().handle([form] {
        if (form->mayClose())
            form->unload();
    });
}

void FormWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!m_toolWindow)
        return;
    QPainter painter(this);
    painter.setPen(QColor(0, 0, 0));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void FormWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    learnFrame();
}

void FormWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    learnFrame();
}
