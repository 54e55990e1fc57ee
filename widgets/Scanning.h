#pragma once

#include "widgets/ScanCursor.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class ControlMark;
class QWidget;

// Switch access on one window: shows the ScanCursor's highlight over the window's
// choices, steps it on its timer (one switch) or on Space (two switches), and picks the
// highlighted choice on the switch, as a click on it would. Space, Enter and clicks inside the
// window go to it and nowhere else. It belongs to the window; while the window is hidden it rests.
class Scanning : public QObject
{
    Q_OBJECT

public:
    // choices: buttons and picture boxes of `window`, in scanning order.
    Scanning(const ScanSettings &settings, QWidget *window, QWidget *client, QList<QWidget *> choices);
    ~Scanning() override;

    // The highlight back on the first choice and the timer started anew: after every step or try.
    void restart();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void take(ScanCursor::Input input);
    void showHighlight();
    std::vector<bool> available() const;

    ScanCursor m_cursor;
    QWidget *m_window;
    QList<QPointer<QWidget>> m_choices;
    ControlMark *m_highlight;
    QTimer m_timer;
};
