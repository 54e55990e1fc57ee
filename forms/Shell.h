#pragma once

#include "core/ScanSettings.h"

#include <QList>
#include <QString>
#include <functional>

class Form;
class Messages;
class QWidget;

// How handlers run, how windows hand over, and how the program ends: the run's window objects
// register here when they are made.
class Shell
{
public:
    explicit Shell(Messages &messages);
    Shell(const Shell &) = delete;
    Shell &operator=(const Shell &) = delete;

    // Runs one event handler to its end. An error inside it goes to the fatal-error path; when
    // no window is loaded afterwards and no other handler is running, the program ends.
    void handle(const std::function<void()> &handler);

    // Show next (loading it first), then unload current.
    void handOver(Form &current, Form &next);

    // The one fatal-error path: the message, then every window closes and the program exits
    // with status 1.
    void fatal(const QString &message);

    // A modal message titled "Tessary" with one OK button and no icon, over parent.
    void message(QWidget *parent, const QString &text);

    // True once the program has been told to end, with its exit status.
    bool hasEnded() const { return m_ended; }
    int exitStatus() const { return m_status; }

    // Switch access for every window loaded from now on (none unless set).
    void setScan(const ScanSettings &scan) { m_scan = scan; }
    const ScanSettings &scan() const { return m_scan; }

    // The window objects of the run; each adds itself when it is made.
    void add(Form *form);
    void remove(Form *form);
    bool anyLoaded() const;

private:
    void end(int exitStatus);

    Messages &m_messages;
    QList<Form *> m_forms;
    int m_depth = 0;
    bool m_ended = false;
    int m_status = 0;
    ScanSettings m_scan;
};
