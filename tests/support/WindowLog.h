#pragma once

#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>

// Records, in order, which of the program's windows are shown and hidden ("show menu").
class WindowLog : public QObject
{
public:
    WindowLog() { qApp->installEventFilter(this); }
    ~WindowLog() override { qApp->removeEventFilter(this); }

    QStringList events;
    int shows(const QString &name) const { return int(events.count(QStringLiteral("show ") + name)); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *w = qobject_cast<QWidget *>(watched);
        if (w && w->isWindow() && w->inherits("Window")) {
            if (event->type() == QEvent::Show)
                events << QStringLiteral("show ") + w->objectName();
            else if (event->type() == QEvent::Hide)
                events << QStringLiteral("hide ") + w->objectName();
        }
        return false;
    }
};
