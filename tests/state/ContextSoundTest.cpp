// Sounds of the run's context: played only with sound on, through the player, by the resolved
// path; the picture and word on screen first; clicks and keys made while a sound plays never
// delivered.

#include "support/ContentFixture.h"
#include "support/RecordingPlayer.h"

#include "widgets/PictureBox.h"
#include "media/ContentPath.h"
#include "state/Context.h"
#include "state/SoundWaker.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <sys/inotify.h>
#include <unistd.h>

// Input that may herald a click.
enum class Gesture { MousePress, KeyPress, MouseMove, MouseRelease };
Q_DECLARE_METATYPE(Gesture)

// Input that arrives while a sound plays.
enum class Input { Click, SpaceKey, ShortcutKey, QueuedClick, QueuedSpaceKey, Close };
Q_DECLARE_METATYPE(Input)

namespace {

// Counts the openings of one folder (a listing opens it) while it lives.
class FolderOpenings
{
public:
    explicit FolderOpenings(const QString &folder)
        : m_fd(inotify_init1(IN_NONBLOCK))
    {
        if (m_fd >= 0)
            inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_OPEN | IN_ACCESS);
    }
    ~FolderOpenings()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool isValid() const { return m_fd >= 0; }
    int count() const
    {
        int events = 0;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                return events;
            for (ssize_t at = 0; at < n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                ++events;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int m_fd;
};

// Remembers the text it showed when it was last painted.
class PaintedLabel : public QLabel
{
public:
    using QLabel::QLabel;
    QString painted;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QLabel::paintEvent(event);
        painted = text();
    }
};

QByteArray solidPng(const QColor &colour)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

} // namespace

class ContextSoundTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void playsTheResolvedPath_data();
    void playsTheResolvedPath();
    void silentWithSoundOff_data();
    void silentWithSoundOff();
    void inputDuringSoundIsDropped_data();
    void inputDuringSoundIsDropped();
    void pictureAndWordPaintedBeforeTheSound();
    void pictureClickRightAfterTheSoundCounts();
    void pressReadiesTheSound_data();
    void pressReadiesTheSound();

private:
    QTemporaryDir m_root;
};

void ContextSoundTest::initTestCase()
{
    QVERIFY(m_root.isValid());
    const QString root = m_root.path();
    for (const char *name :
         {"sounds/cat.wav", "sounds/ding.wav", "sounds/boing.wav", "sounds/Dog Bark.WAV", "sounds/farm/cow.wav"})
        QVERIFY(ContentFixture::writeFile(root, name, "RIFF"));
    QVERIFY(ContentFixture::writeFile(root, "pics/red.png", solidPng(Qt::red)));
}

void ContextSoundTest::playsTheResolvedPath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path"); // relative to the program folder; empty: none

    QTest::addRow("catalogue sound") << "cat.wav"
                                     << "sounds/cat.wav";
    QTest::addRow("right-answer cue") << ContentPath::rightAnswerCue << "sounds/ding.wav";
    QTest::addRow("wrong-answer cue") << ContentPath::wrongAnswerCue << "sounds/boing.wav";
    QTest::addRow("subfolder") << "farm/cow.wav"
                               << "sounds/farm/cow.wav";
    QTest::addRow("other letter case") << "dog bark.wav"
                                       << "sounds/Dog Bark.WAV";
    // The player plays its default sound for a path that names nothing.
    QTest::addRow("missing file") << "horse.wav"
                                  << "sounds/horse.wav";
    QTest::addRow("leading outside") << "../pics/red.png"
                                     << "";
}

void ContextSoundTest::playsTheResolvedPath()
{
    QFETCH(QString, name);
    QFETCH(QString, path);
    RecordingPlayer player;
    Context context(m_root.path(), &player);
    context.playSound(name);
    const QString expected = path.isEmpty() ? QString() : m_root.path() + "/" + path;
    QCOMPARE(player.played(), QStringList{expected});
}

void ContextSoundTest::silentWithSoundOff_data()
{
    QTest::addColumn<int>("toggles");
    QTest::addColumn<bool>("plays");
    QTest::addRow("on at the start") << 0 << true;
    QTest::addRow("switched off") << 1 << false;
    QTest::addRow("off and on again") << 2 << true;
    QTest::addRow("off again") << 3 << false;
}

void ContextSoundTest::silentWithSoundOff()
{
    QFETCH(int, toggles);
    QFETCH(bool, plays);
    RecordingPlayer player;
    Context context(m_root.path(), &player);
    for (int i = 0; i < toggles; ++i)
        context.toggleSound();
    QCOMPARE(context.soundOn(), plays);
    // Only a name in another letter case makes the lookup list the folder, which the watch sees:
    // with sound off the file is never looked for.
    FolderOpenings openings(m_root.path() + "/sounds");
    QVERIFY(openings.isValid());

    context.playSound("CAT.WAV");
    QCOMPARE(player.played().size(), plays ? 1 : 0);
    QCOMPARE(openings.count() > 0, plays);
}

void ContextSoundTest::inputDuringSoundIsDropped_data()
{
    QTest::addColumn<Input>("input");
    // Delivered at once, as a window system that hands input over synchronously would.
    QTest::addRow("mouse click") << Input::Click;
    QTest::addRow("space key") << Input::SpaceKey;
    QTest::addRow("shortcut key") << Input::ShortcutKey;
    // Queued while the thread is busy and delivered when it looks again.
    QTest::addRow("queued mouse click") << Input::QueuedClick;
    QTest::addRow("queued space key") << Input::QueuedSpaceKey;
    // The close box of the title bar.
    QTest::addRow("window system close") << Input::Close;
}

void ContextSoundTest::inputDuringSoundIsDropped()
{
    QFETCH(Input, input);

    QWidget window;
    auto *button = new QPushButton(QStringLiteral("Next >>"), &window);
    button->setGeometry(10, 10, 120, 40);
    button->setShortcut(Qt::Key_N);
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    button->setFocus();
    int clicks = 0;
    connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });

    RecordingPlayer player;
    Context context(m_root.path(), &player);
    player.setDuringPlay([&](const QString &) {
        const QPoint centre = button->rect().center();
        switch (input) {
        case Input::Click:
            QTest::mouseClick(button, Qt::LeftButton, {}, centre);
            break;
        case Input::SpaceKey:
            QTest::keyClick(button, Qt::Key_Space);
            break;
        case Input::ShortcutKey:
            QTest::keyClick(&window, Qt::Key_N);
            break;
        case Input::QueuedClick:
            QCoreApplication::postEvent(button,
                                        new QMouseEvent(QEvent::MouseButtonPress, centre, button->mapToGlobal(centre),
                                                        Qt::LeftButton, Qt::LeftButton, {}));
            QCoreApplication::postEvent(button,
                                        new QMouseEvent(QEvent::MouseButtonRelease, centre, button->mapToGlobal(centre),
                                                        Qt::LeftButton, {}, {}));
            break;
        case Input::QueuedSpaceKey:
            QCoreApplication::postEvent(button, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, {}, " "));
            QCoreApplication::postEvent(button, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, {}, " "));
            break;
        case Input::Close: {
            // As the window system delivers it: spontaneous, which sendEvent would reset.
            QCloseEvent close;
            QSpontaneKeyEvent::setSpontaneous(&close);
            qApp->notify(window.windowHandle(), &close);
            break;
        }
        }
    });

    context.playSound("cat.wav");
    QCOMPARE(player.played().size(), 1);
    // Long enough for a shortcut's animated click and anything still queued to come through.
    QTest::qWait(300);
    QCOMPARE(clicks, 0);
    QVERIFY(window.isVisible());

    // After the sound the same button answers again.
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    QCOMPARE(clicks, 1);
    QTest::keyClick(button, Qt::Key_Space);
    QCOMPARE(clicks, 2);
}

void ContextSoundTest::pictureAndWordPaintedBeforeTheSound()
{
    QWidget window;
    window.resize(300, 240);
    auto *box = new PictureBox(&window);
    box->setGeometry(10, 10, 137, 137);
    auto *word = new PaintedLabel(QStringLiteral("old"), &window);
    word->setGeometry(10, 160, 200, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(word->painted, QStringLiteral("old"));

    // What a handler does: set the picture and the word, then play, with no event loop between.
    RecordingPlayer player;
    Context context(m_root.path(), &player);
    box->setPicture(context.picture("red.png", box->devicePixelRatioF()));
    word->setText(QStringLiteral("Apple"));

    QColor onScreen;
    QString paintedWord;
    player.setDuringPlay([&](const QString &) {
        const QImage screen = window.screen()->grabWindow(window.winId()).toImage();
        onScreen = screen.pixelColor(box->geometry().topLeft() + box->contentsRect().topLeft() + QPoint(20, 20));
        paintedWord = word->painted;
    });
    context.playSound("cat.wav");
    QCOMPARE(player.played().size(), 1);
    QCOMPARE(onScreen, QColor(Qt::red));
    QCOMPARE(paintedWord, QStringLiteral("Apple"));
}

void ContextSoundTest::pictureClickRightAfterTheSoundCounts()
{
    // A child clicks during the sound and again the moment it ends. The window system pairs the
    // two presses into a double click, but the box never saw the first: the second is a click.
    // A true double click, both halves delivered, still answers once.
    QWidget window;
    window.resize(200, 200);
    auto *box = new PictureBox(&window);
    box->setGeometry(10, 10, 137, 137);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int clicks = 0;
    connect(box, &PictureBox::clicked, [&clicks] { ++clicks; });

    QWindow *handle = window.windowHandle();
    const QPointF at = box->geometry().center();
    const QPointF global = window.mapToGlobal(at.toPoint());
    int time = 100000;
    auto press = [&] {
        qt_handleMouseEvent(handle, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {},
                            time += 50);
    };
    auto release = [&] {
        qt_handleMouseEvent(handle, at, global, {}, Qt::LeftButton, QEvent::MouseButtonRelease, {}, time += 50);
    };

    RecordingPlayer player;
    Context context(m_root.path(), &player);
    player.setDuringPlay([&](const QString &) {
        press();
        release();
    });
    context.playSound("cat.wav");
    press();
    release();
    QCOMPARE(clicks, 1);

    time += 10000;
    press();
    release();
    press();
    release();
    QCOMPARE(clicks, 2);
}

void ContextSoundTest::pressReadiesTheSound_data()
{
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<bool>("readies");
    QTest::addRow("mouse press") << Gesture::MousePress << true << true;
    QTest::addRow("key press") << Gesture::KeyPress << true << true;
    QTest::addRow("mouse press, sound off") << Gesture::MousePress << false << false;
    QTest::addRow("key press, sound off") << Gesture::KeyPress << false << false;
    QTest::addRow("mouse move") << Gesture::MouseMove << true << false;
    QTest::addRow("mouse release") << Gesture::MouseRelease << true << false;
}

void ContextSoundTest::pressReadiesTheSound()
{
    QFETCH(Gesture, gesture);
    QFETCH(bool, soundOn);
    QFETCH(bool, readies);

    QWidget window;
    auto *button = new QPushButton(QStringLiteral("Next >>"), &window);
    button->setGeometry(10, 10, 120, 40);
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    button->setFocus();
    if (gesture == Gesture::MouseRelease)
        QTest::mousePress(button, Qt::LeftButton);
    RecordingPlayer player;
    Context context(m_root.path(), &player);
    if (!soundOn)
        context.toggleSound();
    SoundWaker waker(context);
    qApp->installEventFilter(&waker);

    switch (gesture) {
    case Gesture::MousePress:
        QTest::mousePress(button, Qt::LeftButton);
        break;
    case Gesture::KeyPress:
        QTest::keyPress(button, Qt::Key_Space);
        break;
    case Gesture::MouseMove:
        QTest::mouseMove(button, button->rect().center() + QPoint(5, 0));
        break;
    case Gesture::MouseRelease:
        QTest::mouseRelease(button, Qt::LeftButton);
        break;
    }
    QCOMPARE(player.prepared() > 0, readies);
    QVERIFY(player.played().isEmpty());
}

QTEST_MAIN(ContextSoundTest)
#include "ContextSoundTest.moc"
