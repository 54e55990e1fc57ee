#include "Session.h"

#include "Places.h"
#include "ScreenText.h"
#include "Wait.h"

#include <QDeadlineTimer>
#include <QDir>
#include <algorithm>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QStringList>

Session::Session(QSize screenSize, PulseServer::Daemon daemon)
    : m_desktop(screenSize)
    , m_pulse(daemon)
    // Not named after the test: a box showing the folder's name must not seem to show a word
    // the test looks for.
    , m_scratch(QDir::tempPath() + QStringLiteral("/tessary-e2e-XXXXXX"))
{
}

Session::~Session()
{
    endProgram();
    m_recorder.stop();
    m_pulse.stop();
    m_desktop.stop();
}

bool Session::start(QString *error)
{
    if (!m_desktop.start()) {
        *error = m_desktop.errorString();
        return false;
    }
    if (!m_pulse.start()) {
        *error = m_pulse.errorString();
        return false;
    }
    return m_recorder.start(error);
}

bool Session::restartSoundServer(QString *error)
{
    if (!m_pulse.start()) {
        *error = m_pulse.errorString();
        return false;
    }
    return m_recorder.start(error);
}

bool Session::launch(const ContentFolder &content, QString *error, const QString &program, const QList<int> &moreTones,
                     const QStringList &arguments)
{
    endProgram();
    m_content = &content;
    m_detector = std::make_unique<ToneDetector>(SinkRecorder::rate, content.tones() + moreTones);
    m_program = std::make_unique<QProcess>();
    // PulseServer::start pointed this process's sound clients at the private server; the
    // program inherits that and must use it rather than SDL's first choice of driver.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_desktop.displayName());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("pulseaudio"));
    // A session bus that is not there: the program must not reach the desktop's, and without
    // any address libdbus (under SDL) would fork to start one, which can hang a sanitized run.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + m_scratch.filePath(QStringLiteral("no-session-bus")));
    // Settings kept by one launch are found by the next, never the desktop's own.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_scratch.filePath(QStringLiteral("config")));
    // And what the child played, kept in the record of play, is this session's too.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_scratch.filePath(QStringLiteral("data")));
    environment.insert(m_programEnvironment);
    m_program->setProcessEnvironment(environment);
    m_program->setWorkingDirectory(m_scratch.path());
    // To a file: a pipe nobody reads while the test waits could fill up and stop the program.
    m_program->setStandardOutputFile(QProcess::nullDevice());
    m_program->setStandardErrorFile(m_scratch.filePath(QStringLiteral("program.log")));
    m_program->start(program.isEmpty() ? content.program() : content.path() + QLatin1Char('/') + program, arguments);
    if (!m_program->waitForStarted(10000)) {
        *error = QStringLiteral("the program did not start: %1").arg(m_program->errorString());
        return false;
    }
    return true;
}

bool Session::dropSoundDevices(bool keepAnInput, QString *error)
{
    m_recorder.stop();
    if (m_pulse.dropSink(keepAnInput))
        return true;
    *error = m_pulse.errorString();
    return false;
}

bool Session::soundDevicesBack(QString *error)
{
    if (!m_pulse.sinkBack()) {
        *error = m_pulse.errorString();
        return false;
    }
    return m_recorder.start(error);
}

bool Session::useSinkAsMicrophone(QString *error)
{
    if (m_pulse.useMonitorAsInput())
        return true;
    *error = m_pulse.errorString();
    return false;
}

bool Session::isRunning()
{
    // QProcess learns of its child's end in the event loop.
    QCoreApplication::processEvents();
    return m_program && m_program->state() != QProcess::NotRunning;
}

int Session::waitForExit(int timeoutMs)
{
    if (!m_program)
        return -1;
    if (!waitUntil([this] { return m_program->state() == QProcess::NotRunning; }, timeoutMs))
        return -1;
    return m_program->exitStatus() == QProcess::NormalExit ? m_program->exitCode() : -1;
}

void Session::endProgram()
{
    if (!isRunning())
        return;
    m_program->terminate();
    if (!m_program->waitForFinished(5000)) {
        m_program->kill();
        m_program->waitForFinished(2000);
    }
}

void Session::killProgram()
{
    if (!isRunning())
        return;
    m_program->kill();
    m_program->waitForFinished(5000);
}

QString Session::programOutput()
{
    QFile log(m_scratch.filePath(QStringLiteral("program.log")));
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()).trimmed() : QString();
}

Screen Session::screenOf(const DesktopWindow &window)
{
    if (window.name == QLatin1String("Learn") && !window.dialog)
        return Screen::Learn;
    if (window.name == QLatin1String("Match") && !window.dialog)
        return Screen::Match;
    if (window.name != QLatin1String("Tessary"))
        return Screen::Other;
    if (window.dialog)
        return Screen::Box;
    if (window.client.size() == Places::splashSize && window.frame.isNull())
        return Screen::Splash;
    if (window.client.size() == Places::menuSize)
        return Screen::Menu;
    return Screen::Other;
}

DesktopWindow Session::find(Screen screen)
{
    for (const DesktopWindow &w : m_desktop.windows())
        if (screenOf(w) == screen)
            return w;
    return {};
}

DesktopWindow Session::waitFor(Screen screen, int timeoutMs)
{
    DesktopWindow found;
    waitUntil(
        [&] {
            found = find(screen);
            return !found.isNull() || !isRunning();
        },
        timeoutMs);
    return found;
}

DesktopWindow Session::waitSettled(Screen screen, int timeoutMs)
{
    return waitSettled([this, screen] { return find(screen); }, timeoutMs);
}

DesktopWindow Session::waitSettled(const std::function<DesktopWindow()> &look, int timeoutMs)
{
    DesktopWindow window;
    waitUntil(
        [&] {
            window = look();
            return !window.isNull() || !isRunning();
        },
        timeoutMs);
    if (window.isNull())
        return {};
    // Settled: the same place before and after the program has handled all it was sent.
    QRect before;
    waitUntil(
        [&] {
            before = window.frameRect();
            if (!waitIdle(window, timeoutMs))
                return true;
            window = look();
            return window.isNull() || window.frameRect() == before;
        },
        timeoutMs, 100);
    return window;
}

bool Session::waitGone(Screen screen, int timeoutMs)
{
    return waitUntil([&] { return find(screen).isNull(); }, timeoutMs);
}

QString Session::describeWindows()
{
    QStringList parts;
    for (const DesktopWindow &w : m_desktop.windows())
        parts << QStringLiteral("\"%1\"%2 %3x%4 at %5,%6")
                     .arg(w.name, w.dialog ? QStringLiteral(" (dialog)") : QString())
                     .arg(w.client.width())
                     .arg(w.client.height())
                     .arg(w.client.x())
                     .arg(w.client.y());
    // Whether the program still answers tells a lost click from a program that hangs.
    QString state = QStringLiteral("ended: ") + programOutput();
    if (isRunning()) {
        const QList<DesktopWindow> windows = m_desktop.windows();
        const bool answers = !windows.isEmpty() && m_desktop.ping(windows.first().id, 2000);
        state = QStringLiteral("running, %1; its output: \"%2\"")
                    .arg(answers ? QStringLiteral("answering") : QStringLiteral("not answering"), programOutput());
    }
    return QStringLiteral("windows: [%1]; program %2").arg(parts.join(QStringLiteral(", ")), state);
}

void Session::click(const DesktopWindow &window, const QRect &control)
{
    m_desktop.click(window.client.topLeft() + control.center());
}

bool Session::waitIdle(const DesktopWindow &window, int timeoutMs)
{
    // The toolkit answers a ping as soon as it reads it, but queues clicks read in the same
    // pass for a moment later: only an answer to a second ping, sent after the first answer,
    // comes after the handlers of everything sent before.
    const QDeadlineTimer deadline(timeoutMs);
    const auto answered = [&] {
        // Short tries, so that a program that has ended is noticed at once.
        while (!deadline.hasExpired()) {
            if (m_desktop.ping(window.id, 500))
                return true;
            if (!isRunning())
                return false;
        }
        return false;
    };
    return answered() && answered();
}

QRgb Session::colourAt(const DesktopWindow &window, const QPoint &point)
{
    return m_desktop.pixel(window.client.topLeft() + point);
}

int Session::itemShown(const DesktopWindow &window, const QRect &pictureBox, int k)
{
    return m_content ? m_content->itemOfColour(k, colourAt(window, pictureBox.center())) : 0;
}

QString Session::readText(const DesktopWindow &window, QString *error, int lines)
{
    // A window is listed as soon as it is mapped, maybe before it is painted: read it once
    // it shows more than one colour and stays the same from one look to the next.
    waitIdle(window);
    QImage shown = m_desktop.grab(window.client);
    const bool settled = waitUntil(
        [&] {
            const QImage now = m_desktop.grab(window.client);
            const bool same = now == shown && !now.isNull();
            shown = now;
            if (!same)
                return false;
            const QRgb first = now.pixel(0, 0);
            for (int y = 0; y < now.height(); ++y)
                for (int x = 0; x < now.width(); ++x)
                    if (now.pixel(x, y) != first)
                        return true;
            return false;
        },
        patience, 50);
    if (!settled) {
        *error = QStringLiteral("the window never settled to show something");
        return {};
    }
    if (lines > 0) {
        // The top of the window down to the lines' end, at the height a message's text takes.
        constexpr int marginAndLine = 24;
        shown = shown.copy(0, 0, shown.width(), std::min(shown.height(), 8 + lines * marginAndLine));
    }
    return ScreenText::read(shown, error);
}

QString Session::unreadable(const DesktopWindow &box, const QString &text, const QStringList &phrases)
{
    QStringList problems;
    const QRect screen(QPoint(0, 0), m_desktop.screenSize());
    if (!screen.contains(box.frameRect()))
        problems << QStringLiteral("the box (frame %1,%2 %3x%4) reaches off the %5x%6 screen")
                        .arg(box.frameRect().x())
                        .arg(box.frameRect().y())
                        .arg(box.frameRect().width())
                        .arg(box.frameRect().height())
                        .arg(screen.width())
                        .arg(screen.height());
    for (const QString &phrase : phrases)
        if (!ScreenText::shows(text, phrase))
            problems << QStringLiteral("\"%1\" is not on it (%2 edits from the nearest text)")
                            .arg(phrase)
                            .arg(ScreenText::distance(text, phrase));
    if (problems.isEmpty())
        return {};
    return problems.join(QStringLiteral("; ")) + QStringLiteral("; the box reads: \"")
        + QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified() + QLatin1Char('"');
}

void Session::answer(const DesktopWindow &box)
{
    // A click on the box's empty top-left corner gives it the focus if it lacks it.
    m_desktop.click(box.client.topLeft() + QPoint(3, 3));
    m_desktop.pressKey("Return");
}

void Session::snapshot(const QString &name)
{
    const QString folder = qEnvironmentVariable("TESSARY_E2E_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    m_desktop.grab(QRect(QPoint(0, 0), m_desktop.screenSize()))
        .save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

QList<ToneDetector::Burst> Session::sounds(qint64 from)
{
    return m_detector ? m_detector->bursts(m_recorder.samples(), from) : QList<ToneDetector::Burst>();
}

QList<ToneDetector::Burst> Session::waitForSounds(qint64 from, int count, int timeoutMs)
{
    QList<ToneDetector::Burst> found;
    waitUntil(
        [&] {
            found = sounds(from);
            return std::count_if(found.cbegin(), found.cend(), [](const auto &b) { return b.finished; }) >= count;
        },
        timeoutMs, 30);
    return found;
}

QList<ToneDetector::Burst> Session::soundsUpToNow(qint64 from)
{
    m_recorder.catchUp();
    return sounds(from);
}

QString Session::describe(const QList<ToneDetector::Burst> &bursts) const
{
    return ToneDetector::describe(bursts, SinkRecorder::rate);
}

DesktopWindow Session::openMenu(QString *error)
{
    const DesktopWindow splash = waitFor(Screen::Splash);
    if (splash.isNull()) {
        *error = QStringLiteral("no splash; ") + describeWindows();
        return {};
    }
    click(splash, Places::splashBegin);
    const DesktopWindow menu = waitSettled(Screen::Menu);
    if (menu.isNull() || !waitGone(Screen::Splash)) {
        *error = QStringLiteral("no menu after Begin; ") + describeWindows();
        return {};
    }
    return menu;
}

QList<ToneDetector::Burst> Session::learnStep(const DesktopWindow &menu, int category, bool first, DesktopWindow *learn)
{
    const qint64 mark = soundMark();
    if (first) {
        click(menu, Places::menuLearn(category));
    } else {
        const DesktopWindow shown = waitFor(Screen::Learn);
        if (shown.isNull()) {
            *learn = {};
            return {};
        }
        click(shown, Places::learnNext);
    }
    waitForSounds(mark, 1);
    *learn = waitFor(Screen::Learn);
    if (learn->isNull() || !waitIdle(*learn))
        return {};
    return soundsUpToNow(mark);
}

QString Session::sayIntoMicrophone(const QString &file)
{
    QProcess say;
    say.start(QStringLiteral("paplay"), {file});
    if (!say.waitForFinished(patience) || say.exitStatus() != QProcess::NormalExit || say.exitCode() != 0)
        return QStringLiteral("paplay failed: ") + QString::fromLocal8Bit(say.readAllStandardError());
    QTest::qWait(300); // the last of it through the server
    return {};
}
