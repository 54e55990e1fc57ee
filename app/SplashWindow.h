#pragma once

#include "widgets/Window.h"

#include <QTimer>

// The start-up window: hands over to the menu on "Begin" or after five seconds on screen,
// whichever comes first; Space, Enter or Escape goes on at once.
class SplashWindow : public Window
{
    Q_OBJECT

public:
    static constexpr int timerInterval = 5000; // ms

    SplashWindow(WindowRunner &runner, const AccessSettings &access);

    // The line under the title: the version and what the program is.
    static QString versionLine();

    void goToMenu();

signals:
    // Begin, a key or the five seconds: the menu should take over.
    void menuWanted();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QTimer m_timer;
};
