#include "app/Windows.h"

#include "widgets/WindowRunner.h"

Windows::Windows(WindowRunner &runner, const ScanSettings &scan, Context &context)
    : m_learn(runner, scan, context)
    , m_match(runner, scan, context, m_random, m_clock)
    , m_menu(runner, scan, m_learn, m_match)
    , m_splash(runner, scan, m_menu)
{
    QObject::connect(&m_learn, &LearnWindow::menuWanted, &m_menu, [this, &runner] { runner.handOver(m_learn, m_menu); });
    QObject::connect(&m_match, &MatchWindow::menuWanted, &m_menu, [this, &runner] { runner.handOver(m_match, m_menu); });
    QObject::connect(&m_match, &MatchWindow::gameOver, &m_menu, &MenuWindow::open);
}
