#pragma once

#include "widgets/ScanCursor.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <optional>

class ControlMark;
class KeyRepeats;
class QWidget;

// Switch access on one window: shows the ScanCursor's highlight over the window's
// choices, steps it on its timer (one switch) or on Space (two switches), and picks the
// highlighted choice on the switch, as a click on it would. Space, Enter and clicks inside the
// window go to it and nowhere else. It belongs to the window; while the window is hidden it rests.
//
// While the window is busy (a word or sign after a pick, when presses are dropped) the highlight
// is dimmed and stands still, so a child sees that the program is not listening; it lights up
// again on the first choice once it listens, and only then does that choice's step time begin.
// A press counts once the switch has been held the settings' hold time, and for their ignore
// time after a pick the highlight stays dimmed and presses are ignored.
class Scanning : public QObject
{
    Q_OBJECT

public:
    // choices: buttons, picture boxes and word labels of `window`, in scanning order.
    // repeats: which keys the window system says are held down (a release that is a held
    // switch's repeat is no letting go).
    Scanning(const AccessSettings &settings, const KeyRepeats &repeats, QWidget *window, QWidget *client,
             QList<QWidget *> choices);
    ~Scanning() override;

    // Presses are dropped from now on: the highlight dims and stands still until restart().
    void wait();
    // The highlight back on the first choice, listening again (after the ignore time) with the
    // step timer started anew: when the window opens, and after every step or try.
    void restart();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void listen();
    // A switch went down or came up; a press counts once it has been held long enough.
    void press(ScanCursor::Input input);
    void release();
    void take(ScanCursor::Input input);
    void showHighlight();
    std::vector<bool> available() const;

    ScanCursor m_cursor;
    QWidget *m_window;
    QList<QPointer<QWidget>> m_choices;
    ControlMark *m_highlight;
    QTimer m_timer; // the next step (one switch)
    QTimer m_quiet; // the end of the ignore time after a pick
    QTimer m_held;  // the end of the hold time of the press being made
    QTimer m_letGo; // a key switch's release, taken once it is sure to be no repeat's
    quint32 m_letGoKey = 0;
    const KeyRepeats &m_repeats;
    std::optional<ScanCursor::Input> m_pressed; // being held, not yet counted
    bool m_listening = false;
};
