#include "widgets/Speaker.h"

#include "media/SoundPlayer.h"

#include <QApplication>
#include <QScopeGuard>
#include <QWidget>
#include <chrono>
#include <thread>

Speaker::Speaker(SoundPlayer *player)
    : m_player(player)
{
}

void Speaker::paintWindows()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->repaint();
    }
}

void Speaker::play(const QString &path)
{
    m_gate.close();
    const auto reopen = qScopeGuard([this] { m_gate.open(); });
    paintWindows();
    if (m_player)
        m_player->play(path);
    InputGate::drain();
}

void Speaker::hold(int ms)
{
    m_gate.close();
    const auto reopen = qScopeGuard([this] { m_gate.open(); });
    paintWindows();
    if (m_player)
        m_player->pause(ms);
    else if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    InputGate::drain();
}

void Speaker::prepare()
{
    if (m_player)
        m_player->prepare();
}
