#include "app/Windows.h"

// The menu is handed the activities before they are made, and the splash the menu: each keeps
// only the reference until a click uses it.
Windows::Windows(Shell &shell, Context &context)
    : m_splash(shell, m_menu)
    , m_menu(shell, m_learn, m_match)
    , m_learn(shell, context, m_menu)
    , m_match(shell, context, m_menu, m_random, m_clock)
{
}
