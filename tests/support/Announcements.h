#pragma once

#include "widgets/Window.h"

#include <QStringList>

// What a window gives a screen reader to say while this lives.
class Announcements
{
public:
    explicit Announcements(Window &window)
    {
        m_connection = QObject::connect(&window, &Window::announced, [this](const QString &text) { heard << text; });
    }

    ~Announcements() { QObject::disconnect(m_connection); }

    Announcements(const Announcements &) = delete;
    Announcements &operator=(const Announcements &) = delete;

    QStringList heard;

private:
    QMetaObject::Connection m_connection;
};
