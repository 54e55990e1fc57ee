#include "state/Media.h"

#include "forms/InputGate.h"
#include "core/ProgramFolder.h"
#include "forms/PictureBox.h"
#include "media/ContentPath.h"
#include "media/PictureLoader.h"
#include "media/SoundPlayer.h"
#include "state/Module1.h"

#include <QApplication>
#include <QPixmap>
#include <QScopeGuard>
#include <QWidget>

namespace {

SoundPlayer *&registeredPlayer()
{
    static SoundPlayer *player = nullptr;
    return player;
}

// The handler set a new picture and word just before its sound; show them now, as nothing can
// paint while the sound holds the thread.
void paintVisibleWindows()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->repaint();
    }
}

} // namespace

namespace Media {

void setPlayer(SoundPlayer *player)
{
    registeredPlayer() = player;
}

SoundPlayer *player()
{
    return registeredPlayer();
}

void showPicture(PictureBox *box, const QString &name)
{
    box->setPicture(QPixmap::fromImage(PictureLoader::loadForScreen(ProgramFolder::path(), name, box->devicePixelRatioF())));
}

void playSound(const QString &name)
{
    // Tested at this moment, for every sound: only the integer 1 plays.
    if (!(Module1::intSound == 1))
        return;
    // A name leading outside sounds/ gets an empty path, which the player treats as missing.
    const QString path = ContentPath::sound(name).path;

    InputGate::close();
    const auto reopen = qScopeGuard([] { InputGate::open(); });
    paintVisibleWindows();
    if (SoundPlayer *soundPlayer = player())
        soundPlayer->play(path);
    InputGate::drain();
}

void prepareSound()
{
    if (!(Module1::intSound == 1))
        return;
    if (SoundPlayer *soundPlayer = player())
        soundPlayer->prepare();
}

void toggleSound()
{
    Module1::intSound = Module1::intSound == 1 ? qint16(0) : qint16(1);
}

} // namespace Media
