#include "app/SplashWindow.h"

#include "core/Version.h"
#include "media/RawPicture.h"
#include "widgets/Appearance.h"
#include "widgets/Caption.h"
#include "widgets/CommandButton.h"
#include "widgets/Fonts.h"
#include "widgets/PictureBox.h"
#include "widgets/WindowRunner.h"

#include <QGroupBox>
#include <QKeySequence>
#include <QShowEvent>
#include <array>

SplashWindow::SplashWindow(WindowRunner &runner, const AccessSettings &access)
    : Window(runner, access, Frame::Bare)
{
    setObjectName(QStringLiteral("splash"));
    // No title bar shows it; assistive technology gets the program's name.
    setAccessibleName(tr("Tessary"));
    setClientSize(497, 291);
    auto *frame = new QGroupBox(client());
    frame->setObjectName(QStringLiteral("frame"));
    frame->setAutoFillBackground(true);
    QPalette grey = frame->palette();
    grey.setColor(QPalette::Window, Appearance::windowGrey());
    frame->setPalette(grey);
    frame->setGeometry(8, 8, 481, 273);

    auto *title = new Caption(tr("Tessary"), Fonts::caption(32, true), frame);
    title->setObjectName(QStringLiteral("title"));
    title->setColours({}, QColor(0x00, 0x00, 0xC0));
    title->setTransparent();
    title->move(112, 24);
    title->resize(title->sizeHint());
    auto *version = new Caption(versionLine(), Fonts::caption(), frame);
    version->setObjectName(QStringLiteral("version"));
    version->setTransparent();
    version->setGeometry(136, 64, 225, 17);
    std::array<PictureBox *, 3> pictures{};
    // What they show, for assistive technology.
    const std::array<QString, 3> names = {tr("A child with books and an apple"), tr("A dog and a cat in the sun"),
                                          tr("A basket of fruit")};
    // Left to right on screen: the first picture, the third, the second.
    for (const auto &[picture, left] : {std::pair{0, 8}, std::pair{2, 168}, std::pair{1, 328}}) {
        auto *box = new PictureBox(frame);
        box->setAccessibleName(names[std::size_t(picture)]);
        box->setObjectName(QStringLiteral("picture%1").arg(picture + 1));
        box->setGeometry(left, 120, 137, 137);
        box->setPicture(RawPicture::load(QStringLiteral(":/images/splash-%1.ppm").arg(picture)));
        pictures[std::size_t(picture)] = box;
    }
    auto *begin = new CommandButton(tr("Begin"), frame);
    begin->setObjectName(QStringLiteral("begin"));
    begin->setGeometry(424, 16, 49, 25);
    // As a reader goes: Begin in the top row, then the pictures left to right.
    setFocusOrder({begin, pictures[0], pictures[2], pictures[1]});

    onClick(begin, [this] { goToMenu(); });
    // A key goes on at once, as Begin does.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        onKey(QKeySequence(key), [this] { goToMenu(); });

    m_timer.setSingleShot(true);
    m_timer.setInterval(timerInterval);
    m_timer.setTimerType(Qt::PreciseTimer); // a coarse timer may fire up to 5% early
    connect(&m_timer, &QTimer::timeout, this, [this] { this->runner().run([this] { goToMenu(); }); });
}

QString SplashWindow::versionLine()
{
    return tr("Version %1 \u00b7 pictures and words for young learners").arg(QStringLiteral(TESSARY_VERSION));
}

void SplashWindow::goToMenu()
{
    emit menuWanted();
}

// The five seconds count while the window is on screen: gone to the menu, it never goes again.
void SplashWindow::showEvent(QShowEvent *event)
{
    Window::showEvent(event);
    if (!event->spontaneous())
        m_timer.start();
}

void SplashWindow::hideEvent(QHideEvent *event)
{
    Window::hideEvent(event);
    if (!event->spontaneous())
        m_timer.stop();
}
