#pragma once

#include <QString>
#include <functional>

class Form;
class ProgramError;
class QWidget;

// How handlers run, how windows hand over, and how the program ends.
namespace Shell {

// Runs one event handler to its end. An error inside it goes to the fatal-error path; when no
// window is loaded afterwards and no other handler is running, the program ends.
void handle(const std::function<void()> &handler);

// Show next (loading it first), then unload current.
void handOver(Form &current, Form &next);

// The one fatal-error path: a modal message titled "Tessary" naming the error, then every
// window closes and the program exits with status 1.
void fatal(const QString &message);

// A modal message titled "Tessary" with one OK button and no icon, over parent.
void message(QWidget *parent, const QString &text);

// True once the program has been told to end, with its exit status.
bool hasEnded();
int exitStatus();

// Tests replace the message box and the exit with a recorder.
void setFatalHandlerForTesting(std::function<void(const QString &)> handler);
void setMessageHandlerForTesting(std::function<void(QWidget *, const QString &)> handler);
void resetForTesting();

} // namespace Shell
