#include "widgets/CommandButton.h"

#include "widgets/FocusRing.h"

#include <QKeyEvent>
#include <QPainter>

CommandButton::CommandButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

void CommandButton::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void CommandButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    if (!hasFocus())
        return;
    // Inside the raised edge, over the style's faint dotted ring.
    QPainter painter(this);
    FocusRing::paint(painter, rect().adjusted(2, 2, -2, -2));
}
