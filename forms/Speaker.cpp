#include "forms/Speaker.h"

#include "media/SoundPlayer.h"

#include <QApplication>
#include <QScopeGuard>
#include <QWidget>

Speaker::Speaker(SoundPlayer *player)
    : m_player(player)
{
}

void Speaker::play(const QString &path)
{
    m_gate.close();
    const auto reopen = qScopeGuard([this] { m_gate.open(); });
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->repaint();
    }
    if (m_player)
        m_player->play(path);
    InputGate::drain();
}

void Speaker::prepare()
{
    if (m_player)
        m_player->prepare();
}
