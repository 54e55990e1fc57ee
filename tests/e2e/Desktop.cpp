/*
 * Runs a private Xvfb server with openbox on it and talks to it over one Xlib connection,
 * m_display, which start() opens and stop() closes; queries and fake input need that connection.
 * What is known of a window comes mostly from its X properties, read through longProperty() and
 * textProperty(). Mouse and keys go through XTest, followed by XSync so that the server has
 * handled them before the call returns. Both windows() and ping() take events off the queue, where
 * answers to pings arrive.
 */
#include "Desktop.h"

#include "Wait.h"

#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <algorithm>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <poll.h>

namespace {

// A window may go away between listing it and reading it; Xlib's default handler would end the
// test for that. Its reads then simply come back empty.
int ignoreErrors(Display *, XErrorEvent *)
{
    // Xlib ignores this value. Returning at all is what keeps the process alive.
    return 0;
}

} // namespace

Desktop::Desktop(QSize screenSize)
    : m_screenSize(screenSize)
{
}

// Also serves after a start() that failed half way, since stop() passes over a null display and
// processes that are not running.
Desktop::~Desktop()
{
    stop();
}

// Each stage needs the one before it: the server, its display number, the connection, then the
// window manager. A failure returns at once with m_error set and leaves what already runs to
// stop().
bool Desktop::start()
{
    for (const char *tool : {"Xvfb", "openbox"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) {
            m_error = QStringLiteral("%1 is not installed (./build.sh test installs it)").arg(QLatin1String(tool));
            return false;
        }
    }
    // -noreset: the server would otherwise restart whenever its last client leaves, and refuse
    // the next program that connects meanwhile.
    m_server.setProcessChannelMode(QProcess::SeparateChannels);
    m_server.setStandardErrorFile(QProcess::nullDevice());
    // With -displayfd 1 the server picks a free display number itself and writes it to its
    // standard output, so parallel runs do not compete for a fixed one. The depth of 24 is what
    // grab() counts on when it takes pixels apart.
    m_server.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("%1x%2x24").arg(m_screenSize.width()).arg(m_screenSize.height()),
                    QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
    if (!m_server.waitForStarted(10000)) {
        m_error = QStringLiteral("Xvfb did not start: %1").arg(m_server.errorString());
        return false;
    }
    // The wait also ends when the server dies, so an early exit does not cost the full 20 seconds.
    // The second test then tells a number that came from a server that left without one.
    if (!waitUntil([this] { return m_server.canReadLine() || m_server.state() != QProcess::Running; }, 20000)
        || !m_server.canReadLine()) {
        m_error = QStringLiteral("Xvfb never said its display number");
        return false;
    }
    // The line ends in a newline, which trimmed() drops: "99\n" becomes ":99".
    m_displayName = QLatin1Char(':') + QString::fromLatin1(m_server.readLine()).trimmed();

    // The handler holds for the whole process, not for one connection.
    XSetErrorHandler(ignoreErrors);
    m_display = XOpenDisplay(m_displayName.toLatin1().constData());
    if (!m_display) {
        m_error = QStringLiteral("cannot connect to Xvfb on %1").arg(m_displayName);
        return false;
    }
    m_root = DefaultRootWindow(m_display);
    // Answers to pings come as events sent to the root window for its structure listeners.
    XSelectInput(m_display, m_root, StructureNotifyMask);

    // openbox with its packaged configuration only: nothing of the user's or the machine's
    // session may change how it places or decorates windows.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_displayName);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("HOME"), m_dir.path());
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    m_windowManager.setProcessEnvironment(environment);
    m_windowManager.setStandardOutputFile(QProcess::nullDevice());
    m_windowManager.setStandardErrorFile(m_dir.filePath(QStringLiteral("openbox.log")));
    m_windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!m_windowManager.waitForStarted(10000)) {
        m_error = QStringLiteral("openbox did not start: %1").arg(m_windowManager.errorString());
        return false;
    }
    // A started process is not yet a window manager: until openbox has announced itself on the
    // root window, windows() has no client list to read.
    if (!waitUntil([this] { return windowManagerReady() || m_windowManager.state() != QProcess::Running; }, 20000)
        || !windowManagerReady()) {
        m_error = QStringLiteral("openbox did not take the screen");
        return false;
    }
    return true;
}

void Desktop::stop()
{
    // The connection closes while the server still runs, because Xlib ends the whole process when
    // it finds its connection broken, and ignoreErrors() does not cover that case. The null
    // pointer lets the destructor call stop() again after an explicit one.
    if (m_display) {
        XCloseDisplay(m_display);
        m_display = nullptr;
    }
    // The window manager goes first, while it still has a server to take leave of. Each process
    // gets 5 seconds to end by itself before it is killed.
    for (QProcess *process : {&m_windowManager, &m_server}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(5000)) {
            process->kill();
            process->waitForFinished(2000);
        }
    }
}

bool Desktop::windowManagerReady()
{
    // The manager names its own check window on the root and on that window itself.
    const QList<unsigned long> check = longProperty(m_root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (check.isEmpty())
        return false;
    // A check window left behind by a manager that has gone no longer exists, so this read comes
    // back empty and the answer is false.
    const QList<unsigned long> self = longProperty(check.first(), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    return !self.isEmpty() && self.first() == check.first();
}

unsigned long Desktop::atom(const char *name)
{
    // False here means that a name nobody has used yet is created, rather than answered with None.
    return XInternAtom(m_display, name, False);
}

// Gives an empty list alike for a property that is unset, has another type or is not made of
// 32-bit items, and for a window that has gone.
QList<unsigned long> Desktop::longProperty(unsigned long window, const char *property, unsigned long type)
{
    QList<unsigned long> values;
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    // The length counts 32-bit units: at most 4096 items here, and 16384 bytes in textProperty().
    if (XGetWindowProperty(m_display, window, atom(property), 0, 4096, False, type, &actualType, &format, &count,
                           &after, &data)
            == Success
        && data && format == 32) {
        // Xlib hands 32-bit items out as longs.
        const auto *items = reinterpret_cast<const unsigned long *>(data);
        for (unsigned long i = 0; i < count; ++i)
            values << items[i];
    }
    // Xlib may allocate the buffer even when the type or format did not fit, so it is freed
    // outside the branch above.
    if (data)
        XFree(data);
    return values;
}

// Accepts any type and lets the one found choose the decoding: UTF-8 for UTF8_STRING, Latin-1
// otherwise. Passing the byte count keeps NULs inside the text, which windowClass() splits on.
QString Desktop::textProperty(unsigned long window, const char *property)
{
    QString text;
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(m_display, window, atom(property), 0, 4096, False, AnyPropertyType, &actualType, &format,
                           &count, &after, &data)
            == Success
        && data && format == 8)
        text = actualType == atom("UTF8_STRING")
            ? QString::fromUtf8(reinterpret_cast<const char *>(data), int(count))
            : QString::fromLatin1(reinterpret_cast<const char *>(data), int(count));
    if (data)
        XFree(data);
    return text;
}

QList<DesktopWindow> Desktop::windows()
{
    drainEvents();
    QList<DesktopWindow> list;
    for (unsigned long id : longProperty(m_root, "_NET_CLIENT_LIST", XA_WINDOW)) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(m_display, id, &attributes) || attributes.map_state != IsViewable)
            continue;
        // The position in the attributes is relative to the parent, which is the decoration once
        // the manager has put the window in a frame. Translating the client's own corner to the
        // root gives screen coordinates.
        int x = 0, y = 0;
        Window child = 0;
        if (!XTranslateCoordinates(m_display, id, m_root, 0, 0, &x, &y, &child))
            continue;
        DesktopWindow w;
        w.id = id;
        w.name = textProperty(id, "_NET_WM_NAME");
        if (w.name.isEmpty())
            w.name = textProperty(id, "WM_NAME");
        w.client = QRect(x, y, attributes.width, attributes.height);
        const QList<unsigned long> extents = longProperty(id, "_NET_FRAME_EXTENTS", XA_CARDINAL);
        // The property lists left, right, top, bottom, while QMargins takes left, top, right,
        // bottom. Extents 1, 1, 20, 5 become QMargins(1, 20, 1, 5), so a 200x50 client has a
        // 202x75 frameRect().
        if (extents.size() == 4)
            w.frame = QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
        w.dialog = longProperty(id, "_NET_WM_WINDOW_TYPE", XA_ATOM).contains(atom("_NET_WM_WINDOW_TYPE_DIALOG"));
        list << w;
    }
    return list;
}

QStringList Desktop::windowClass(unsigned long window)
{
    // Two strings, each ended by a NUL.
    return textProperty(window, "WM_CLASS").split(QChar(0), Qt::SkipEmptyParts);
}

QStringList Desktop::allowedActions(unsigned long window)
{
    QStringList names;
    for (unsigned long a : longProperty(window, "_NET_WM_ALLOWED_ACTIONS", XA_ATOM)) {
        char *name = XGetAtomName(m_display, a);
        if (name) {
            names << QString::fromLatin1(name);
            XFree(name);
        }
    }
    return names;
}

QList<unsigned long> Desktop::motifHints(unsigned long window)
{
    // This property's type is an atom of the same name as the property itself.
    return longProperty(window, "_MOTIF_WM_HINTS", atom("_MOTIF_WM_HINTS"));
}

QImage Desktop::grab(const QRect &area)
{
    // XGetImage fails for an area that reaches beyond the root window. The result starts at the
    // clipped corner: a 50x20 area at x = -10 gives a 40x20 image whose first column is screen
    // column 0.
    const QRect clipped = area.intersected(QRect(QPoint(0, 0), m_screenSize));
    if (clipped.isEmpty())
        return {};
    XImage *image = XGetImage(m_display, m_root, clipped.x(), clipped.y(), unsigned(clipped.width()),
                              unsigned(clipped.height()), AllPlanes, ZPixmap);
    if (!image)
        return {};
    QImage out(clipped.size(), QImage::Format_RGB32);
    for (int y = 0; y < clipped.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < clipped.width(); ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            // Eight bits each for red, green and blue: 0x336699 gives 0x33, 0x66 and 0x99.
            line[x] = qRgb(int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff));
        }
    }
    XDestroyImage(image);
    return out;
}

QRgb Desktop::pixel(const QPoint &point)
{
    const QImage image = grab(QRect(point, QSize(1, 1)));
    // A 0 for a point off the screen differs from real black, which is 0xff000000 with its alpha.
    return image.isNull() ? 0 : image.pixel(0, 0);
}

void Desktop::click(const QPoint &point)
{
    // Paced as a hand is: the pointer arrives, then the button goes down and up a moment apart,
    // so neither the window manager nor the toolkit sees a press before the pointer is there.
    XTestFakeMotionEvent(m_display, -1, point.x(), point.y(), CurrentTime);
    XSync(m_display, False);
    QThread::msleep(30);
    XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
    XSync(m_display, False);
    QThread::msleep(60);
    XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
    XSync(m_display, False);
}

// The keycode names a key and not its shift level, so a symbol that needs Shift takes the overload
// with a modifier.
void Desktop::pressKey(const char *keysymName)
{
    const KeyCode code = XKeysymToKeycode(m_display, XStringToKeysym(keysymName));
    XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    XSync(m_display, False);
}

void Desktop::holdKey(const char *keysymName, int ms)
{
    const KeyCode code = XKeysymToKeycode(m_display, XStringToKeysym(keysymName));
    XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    XSync(m_display, False);
    // Unlike a plain sleep, this keeps the test's own Qt events running while the key is down.
    QTest::qWait(ms);
    XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    XSync(m_display, False);
}

void Desktop::pressKey(const char *modifierName, const char *keysymName)
{
    const KeyCode modifier = XKeysymToKeycode(m_display, XStringToKeysym(modifierName));
    XTestFakeKeyEvent(m_display, modifier, True, CurrentTime);
    pressKey(keysymName);
    XTestFakeKeyEvent(m_display, modifier, False, CurrentTime);
    XSync(m_display, False);
}

bool Desktop::typeCharacter(char32_t character)
{
    // Latin-1's keysyms are its characters; every other character has the Unicode keysym.
    const KeySym keysym = character < 0x100 ? KeySym(character) : KeySym(0x1000000 | character);
    // For example, á (U+00E1) is keysym 0xe1, and 猫 (U+732B) is keysym 0x100732b.
    const KeyCode code = keyFor(keysym);
    if (code == 0)
        return false;
    XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    XSync(m_display, False);
    return true;
}

unsigned char Desktop::keyFor(unsigned long keysym)
{
    if (const auto known = m_keys.constFind(keysym); known != m_keys.cend())
        return *known;
    int low = 0, high = 0;
    XDisplayKeycodes(m_display, &low, &high);
    int perKey = 0;
    KeySym *map = XGetKeyboardMapping(m_display, KeyCode(low), high - low + 1, &perKey);
    if (!map)
        return 0;
    KeyCode found = 0, spare = 0;
    // The table holds perKey keysyms for each key, starting at key `low`: with low 8 and perKey 7,
    // key 10 starts at index 14. Only the first entry counts, as typeCharacter() presses no
    // modifier. The table is fetched afresh on each search, so a key bound earlier no longer looks
    // spare.
    for (int code = low; code <= high && found == 0; ++code) {
        const KeySym *syms = map + std::ptrdiff_t(code - low) * perKey;
        if (syms[0] == keysym)
            found = KeyCode(code);
        else if (spare == 0 && std::all_of(syms, syms + perKey, [](KeySym s) { return s == NoSymbol; }))
            spare = KeyCode(code);
    }
    XFree(map);
    if (found == 0 && spare != 0) {
        // The same keysym with Shift and without: a capital is a keysym of its own.
        KeySym both[2] = {keysym, keysym};
        XChangeKeyboardMapping(m_display, spare, 2, both, 1);
        XSync(m_display, False);
        found = spare;
    }
    // A failure is not remembered, so the next call searches again.
    if (found != 0)
        m_keys.insert(keysym, found);
    return found;
}

unsigned long Desktop::focusWindow()
{
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(m_display, &focus, &revert);
    return focus;
}

bool Desktop::ping(unsigned long window, int timeoutMs)
{
    // A new number for each ping keeps a late answer to one that timed out from passing for the
    // answer to this one.
    const long serial = ++m_pingSerial;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom("WM_PROTOCOLS");
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(atom("_NET_WM_PING"));
    event.xclient.data.l[1] = serial;
    event.xclient.data.l[2] = long(window);
    XSendEvent(m_display, window, False, NoEventMask, &event);
    XFlush(m_display);

    const unsigned long protocols = atom("WM_PROTOCOLS");
    const unsigned long pingAtom = atom("_NET_WM_PING");
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // Xlib's queue is emptied before poll() below, which sees only the socket and would not
        // wake for events already read from it. Events that are not the answer are dropped.
        while (XPending(m_display)) {
            XEvent reply;
            XNextEvent(m_display, &reply);
            if (reply.type == ClientMessage && reply.xclient.message_type == protocols
                && static_cast<unsigned long>(reply.xclient.data.l[0]) == pingAtom && reply.xclient.data.l[1] == serial)
                return true;
        }
        // Waiting at most 20 ms at a time brings the loop back to check its deadline.
        pollfd fd{ConnectionNumber(m_display), POLLIN, 0};
        ::poll(&fd, 1, 20);
    }
    return false;
}

void Desktop::drainEvents()
{
    // XNextEvent blocks on an empty queue, hence the check before each call.
    while (XPending(m_display)) {
        XEvent event;
        XNextEvent(m_display, &event);
    }
}
