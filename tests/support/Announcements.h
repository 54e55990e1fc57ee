#pragma once

#include "widgets/Window.h"

#include <QStringList>

// What a window gives a screen reader to say while this lives, as "<control's name> says <text>".
class Announcements
{
public:
    explicit Announcements(Window &window)
    {
        m_connection = QObject::connect(&window, &Window::announced, [this](QWidget *control, const QString &text) {
            heard << control->accessibleName() + QStringLiteral(" says ") + text;
        });
    }

    ~Announcements() { QObject::disconnect(m_connection); }

    Announcements(const Announcements &) = delete;
    Announcements &operator=(const Announcements &) = delete;

    QStringList heard;

private:
    QMetaObject::Connection m_connection;
};
