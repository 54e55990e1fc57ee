#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QMargins>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Xlib's own header defines macros (None, Bool, Status...) that clash with Qt; only the
// implementation includes it.
struct _XDisplay;

// A top-level window as the window manager lists it.
struct DesktopWindow
{
    unsigned long id = 0;
    QString name;
    QRect client;   // the client area, in screen coordinates
    QMargins frame; // the window manager's decoration around it (_NET_FRAME_EXTENTS)
    bool dialog = false;

    bool isNull() const { return id == 0; }
    QRect frameRect() const { return client.marginsAdded(frame); }
};

// A private X server (Xvfb) with openbox as its window manager, seen and driven only as a
// user would: the window manager's window list, pixels on screen, and fake mouse and keys
// through the XTest extension.
class Desktop
{
public:
    explicit Desktop(QSize screenSize = QSize(1024, 768));
    ~Desktop();
    Desktop(const Desktop &) = delete;
    Desktop &operator=(const Desktop &) = delete;

    // False when the server or the window manager did not come up; errorString() says why.
    bool start();
    void stop();
    QString errorString() const { return m_error; }
    QString displayName() const { return m_displayName; }
    QSize screenSize() const { return m_screenSize; }

    // The windows openbox manages (_NET_CLIENT_LIST), in the order it took them on.
    QList<DesktopWindow> windows();
    // The window manager's _NET_WM_ALLOWED_ACTIONS of a window, as atom names.
    QStringList allowedActions(unsigned long window);
    // The window's WM_CLASS: its instance name, then its class name.
    QStringList windowClass(unsigned long window);
    // The window's own _MOTIF_WM_HINTS (flags, functions, decorations...), empty when unset.
    QList<unsigned long> motifHints(unsigned long window);

    // What the screen shows in an area (clipped to the screen).
    QImage grab(const QRect &area);
    QRgb pixel(const QPoint &point);

    void click(const QPoint &point);
    void pressKey(const char *keysymName);
    // Holds the key down for `ms` (the server repeats it meanwhile, as a held key does), then
    // lets go.
    void holdKey(const char *keysymName, int ms);
    // A key pressed while a modifier is held, as Alt+F4.
    void pressKey(const char *modifierName, const char *keysymName);
    // Presses the key that types the character: the keyboard's own or, for one it lacks (á, ñ,
    // 猫), a spare key bound to it first, as xdotool types. A bound key stays bound, so that a
    // program still reading earlier presses never finds it changed; false when no key is spare.
    bool typeCharacter(char32_t character);

    // The window that has the keyboard focus (0 for none): the one keys pressed now go to.
    unsigned long focusWindow();

    // Sends _NET_WM_PING to a window and waits for its answer. Its program answers only while
    // its event loop runs, so an answer also says that whatever it was doing before is over.
    bool ping(unsigned long window, int timeoutMs);

private:
    unsigned long atom(const char *name);
    QString textProperty(unsigned long window, const char *property);
    QList<unsigned long> longProperty(unsigned long window, const char *property, unsigned long type);
    bool windowManagerReady();
    void drainEvents();
    // The key that gives the keysym without Shift, bound to a spare key when none does; 0 when
    // none is spare.
    unsigned char keyFor(unsigned long keysym);

    QSize m_screenSize;
    QProcess m_server;
    QProcess m_windowManager;
    QTemporaryDir m_dir;
    QString m_displayName;
    QString m_error;
    _XDisplay *m_display = nullptr;
    unsigned long m_root = 0;
    long m_pingSerial = 1;
    QHash<unsigned long, unsigned char> m_keys; // keysym to key, as found or bound
};
