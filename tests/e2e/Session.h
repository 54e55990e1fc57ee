#pragma once

#include "ContentFolder.h"
#include "Desktop.h"
#include "SinkRecorder.h"
#include "ToneDetector.h"
#include "media/PulseServer.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// The program's windows, told apart from outside as a user would: by title, kind and size.
enum class Screen { Other, Splash, Menu, Learn, Match, Box };

// One test's world: a private desktop and sound server, a recording of everything heard, and
// the built program started from a content folder. Each step waits for what a user would see
// or hear, with a generous deadline, never for a fixed time.
class Session
{
public:
    static constexpr int patience = 30000; // ms; a loaded two-core machine can be slow

    explicit Session(QSize screenSize = QSize(1024, 768), PulseServer::Daemon daemon = PulseServer::Daemon::PulseAudio);
    ~Session();
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    bool start(QString *error);
    Desktop &desktop() { return m_desktop; }
    // A folder for this session's content, removed with it.
    QString scratch() const { return m_scratch.path(); }
    // Plays a WAV file into the session's null sink, whose monitor the recorder takes as its
    // microphone, to its end and the last of it through the server; empty, or why it failed.
    QString sayIntoMicrophone(const QString &file);

    // The sound server, to kill it; restartSoundServer() brings it back and records on.
    PulseServer &soundServer() { return m_pulse; }
    bool restartSoundServer(QString *error);

    // Starts the program of a written content folder, its sound going to the private server;
    // or another program in that folder (a content tool), which may play tones of its own. Its
    // settings are kept in this session's own configuration folder.
    bool launch(const ContentFolder &content, QString *error, const QString &program = {},
                const QList<int> &moreTones = {}, const QStringList &arguments = {});
    // The server loses its sink (and with it every device, or all but a silent input), as a
    // machine whose only output is unplugged; soundDevicesBack() plugs it in again and records on.
    bool dropSoundDevices(bool keepAnInput, QString *error);
    bool soundDevicesBack(QString *error);
    // Set in the environment of every program launched from now on (QT_SCALE_FACTOR, say).
    void setProgramEnvironment(const QString &name, const QString &value) { m_programEnvironment.insert(name, value); }
    // What plays into the sink is what programs hear from the default input.
    bool useSinkAsMicrophone(QString *error);
    bool isRunning();
    // Waits for the program to end; its exit code, or -1 when it did not end or crashed.
    int waitForExit(int timeoutMs = patience);
    void endProgram();
    // Kills the program outright (SIGKILL), as a power cut or a crash would end it.
    void killProgram();
    QString programOutput();

    static Screen screenOf(const DesktopWindow &window);
    DesktopWindow find(Screen screen);
    DesktopWindow waitFor(Screen screen, int timeoutMs = patience);
    // Waits for the window and until it stays put: the program moves its first framed window
    // again once it has learnt the frame's size.
    DesktopWindow waitSettled(Screen screen, int timeoutMs = patience);
    // The same for a window that `look` finds (a content tool's, say).
    DesktopWindow waitSettled(const std::function<DesktopWindow()> &look, int timeoutMs = patience);
    bool waitGone(Screen screen, int timeoutMs = patience);
    QString describeWindows();

    // Clicks the middle of a control given in the window's client coordinates.
    void click(const DesktopWindow &window, const QRect &control);
    // Waits until the window's program runs its event loop again: every click made before is
    // handled, and every sound it started has been played.
    bool waitIdle(const DesktopWindow &window, int timeoutMs = patience);
    QRgb colourAt(const DesktopWindow &window, const QPoint &point);
    // What the window shows in that area of its client, as on screen.
    QImage grab(const DesktopWindow &window, const QRect &area)
    {
        return m_desktop.grab(area.translated(window.client.topLeft()));
    }
    // Presses a key (an X keysym name: "Return", "space", "1", "Right") on the active window.
    void pressKey(const char *keysymName) { m_desktop.pressKey(keysymName); }
    void pressKey(const char *modifierName, const char *keysymName) { m_desktop.pressKey(modifierName, keysymName); }
    void holdKey(const char *keysymName, int ms) { m_desktop.holdKey(keysymName, ms); }
    // The item of category k whose colour a picture box shows, 0 for none.
    int itemShown(const DesktopWindow &window, const QRect &pictureBox, int k);
    // The text the window shows, read once it has settled; with `lines`, only its first lines
    // (a message's text above a picture).
    QString readText(const DesktopWindow &window, QString *error, int lines = 0);
    // What keeps a message box from being read whole: a frame reaching off the screen, or one
    // of `phrases` not on it (read with tesseract). Empty when there is nothing.
    QString unreadable(const DesktopWindow &box, const QString &text, const QStringList &phrases);
    // Presses Return in a message box (its OK button) after making sure it has the focus.
    void answer(const DesktopWindow &box);
    // Saves the screen to $TESSARY_E2E_SCREENSHOTS/<name>.png when that names a folder.
    void snapshot(const QString &name);

    // Sounds: a mark is a place in the recording; bursts are counted from one.
    qint64 soundMark() { return m_recorder.length(); }
    QList<ToneDetector::Burst> sounds(qint64 from);
    // Waits until at least `count` finished bursts follow the mark; returns all those seen.
    QList<ToneDetector::Burst> waitForSounds(qint64 from, int count, int timeoutMs = patience);
    // Waits until what sounded up to now is in the recording, then returns the bursts since.
    QList<ToneDetector::Burst> soundsUpToNow(qint64 from);
    QString describe(const QList<ToneDetector::Burst> &bursts) const;

    // Clicks Begin on the splash and waits for the menu.
    DesktopWindow openMenu(QString *error);
    // One Learn step, as a child takes it: the category's Learn button on the menu (first), or
    // Next in the Learn window; waits for the word it says. What was heard, and the Learn window
    // in *learn (null when it never came).
    QList<ToneDetector::Burst> learnStep(const DesktopWindow &menu, int category, bool first, DesktopWindow *learn);

    const ContentFolder *content() const { return m_content; }

private:
    Desktop m_desktop;
    PulseServer m_pulse;
    SinkRecorder m_recorder;
    QTemporaryDir m_scratch;
    std::unique_ptr<QProcess> m_program;
    std::unique_ptr<ToneDetector> m_detector;
    const ContentFolder *m_content = nullptr;
    QProcessEnvironment m_programEnvironment;
};
