#pragma once

#include "forms/FormWindow.h"
#include "forms/Layout.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class PictureBox;
class QAbstractButton;
class QKeySequence;
class Scanning;
class Shell;

// A window object of the program: it lives for the whole run and keeps its members, while its
// on-screen window and controls exist only while it is loaded. Loading builds them afresh from
// the layout table, binds the controls the window uses (build) and runs start() while the
// window is still invisible.
class Form
{
public:
    struct WindowSpec
    {
        QString caption;
        int clientWidth = 0;  // twips
        int clientHeight = 0; // twips
        bool toolWindow = false; // no title bar, a one-pixel border
    };

    Form(Shell &shell, QString name);
    virtual ~Form();
    Form(const Form &) = delete;
    Form &operator=(const Form &) = delete;

    const QString &name() const { return m_name; }
    Shell &shell() const { return m_shell; }

    // Loads the window if it is not loaded (build, start), then makes it visible.
    void show();
    // Destroys the on-screen window and its controls; the members stay.
    void unload();
    bool isLoaded() const { return m_window != nullptr; }

    // The top-level window while loaded, else nullptr.
    QWidget *window() const;

    virtual WindowSpec windowSpec() const = 0;
    virtual const LayoutTable &layout() const = 0;

    // The window system asks to close the window (its close box, Alt+F4): true lets it unload,
    // false keeps it open. A window with something to lose asks its user first.
    virtual bool mayClose() { return true; }

protected:
    // Takes the controls the window uses from those just built and wires their clicks.
    virtual void build(const Controls &controls) = 0;
    // What every load does once the controls are there, before the window shows.
    virtual void start() = 0;

    // Places the window in the middle of the whole screen, frame included.
    void centre();
    // Runs handler through the shell on every click of the button or picture box.
    void onClick(QAbstractButton *button, std::function<void()> handler);
    void onClick(PictureBox *box, std::function<void()> handler);
    // Runs handler through the shell on every press of the key while the window is active; a
    // key held down counts once.
    void onKey(const QKeySequence &key, std::function<void()> handler);
    // What switch access steps through, in order: buttons and picture boxes taken in build().
    // None (the default): the window is not scanned.
    virtual QList<QWidget *> scanChoices() const { return {}; }

private:
    void load();
    // Runs a handler of this window's input; switch access then starts again at the first choice.
    void handleInput(const std::function<void()> &handler);

    Shell &m_shell;
    QString m_name;
    QPointer<FormWindow> m_window;
    QPointer<Scanning> m_scanning;
};
