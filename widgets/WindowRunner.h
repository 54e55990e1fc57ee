#pragma once

#include "widgets/KeyRepeats.h"

#include <QImage>
#include <QString>
#include <functional>

class Messages;
class QWidget;
class Window;

// Runs the windows' handlers and hands over from one window to the next. Every handler runs
// inside run(), so an error thrown anywhere below it takes the one fatal-error path; the program
// ends when a handler asks for it (Exit, a window's close box) or on a fatal error, once no
// handler is running any more.
class WindowRunner
{
public:
    explicit WindowRunner(Messages &messages);
    ~WindowRunner();
    WindowRunner(const WindowRunner &) = delete;
    WindowRunner &operator=(const WindowRunner &) = delete;

    // Runs one handler to its end, the fatal-error path catching what it throws.
    void run(const std::function<void()> &handler);

    // Opens next, then hides current.
    void handOver(Window &current, Window &next);

    // Ends the program with status 0 once the running handler is over.
    void quit();

    // The one fatal-error path: the message, then every window hides and the program exits with
    // status 1.
    void fatal(const QString &message);

    // A modal message titled "Tessary" with one OK button, over parent, and a picture under
    // the text when one is given.
    void message(QWidget *parent, const QString &text, const QImage &picture = {});

    // True once the program has been told to end, with its exit status.
    bool hasEnded() const { return m_ended; }
    int exitStatus() const { return m_status; }

    // The keys held down; held keys press once, in every window.
    const KeyRepeats &keyRepeats() const { return m_keyRepeats; }

private:
    void end(int exitStatus);

    Messages &m_messages;
    KeyRepeats m_keyRepeats;
    int m_depth = 0;
    bool m_quitting = false;
    bool m_ended = false;
    int m_status = 0;
};
