#pragma once

#include "forms/FormWindow.h"
#include "forms/Layout.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

// A window object of the program: it lives for the whole run and keeps its member variables,
// while its on-screen window and controls exist only while it is loaded. Loading builds them
// afresh from the layout table and runs Form_Load while the window is still invisible.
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

    explicit Form(QString name);
    virtual ~Form();
    Form(const Form &) = delete;
    Form &operator=(const Form &) = delete;

    const QString &name() const { return m_name; }

    // Loads the window if it is not loaded (build, Form_Load), then makes it visible.
    void Show();
    // Destroys the on-screen window and its controls; the member variables stay.
    void Unload();
    bool isLoaded() const { return m_window != nullptr; }

    // The top-level window while loaded, else nullptr.
    QWidget *window() const;
    // A control of the loaded window by name. A name that is not in the layout, a window that
    // is not loaded, or a control of another kind than T is a fault of the program: it throws
    // std::logic_error in every build, so a misspelt name cannot leave a button silently dead.
    QWidget *control(const QString &name) const;
    template <class T>
    T *control(const QString &name) const
    {
        T *typed = qobject_cast<T *>(control(name));
        if (!typed)
            throwWrongKind(name);
        return typed;
    }

    virtual WindowSpec windowSpec() const = 0;
    virtual const LayoutTable &layout() const = 0;

    // The window system asks to close the window (its close box, Alt+F4): true lets it unload,
    // false keeps it open. A window with something to lose asks its user first.
    virtual bool mayClose() { return true; }

    static bool anyLoaded();
    static void unloadAll();

protected:
    virtual void connectHandlers() = 0;
    virtual void Form_Load() = 0;

    // Places the window in the middle of the whole screen, frame included.
    void centre();
    // Runs handler through the shell on every click of the named button or picture box.
    void onClick(const QString &controlName, std::function<void()> handler);

private:
    void load();
    [[noreturn]] void throwWrongKind(const QString &controlName) const;

    QString m_name;
    QPointer<FormWindow> m_window;
    Controls m_controls;
};
