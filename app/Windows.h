#pragma once

#include "app/FrmMenu.h"
#include "app/FrmSplash.h"
#include "learn/FrmLearn.h"
#include "match/FrmMatch.h"
#include "rules/StdRandomSource.h"
#include "rules/TimeOfDayClock.h"

class Context;
class Shell;

// The program's four window objects, made together for the whole run, each handed the windows it
// hands over to: the splash and the activities go back to the menu, which opens the activities.
class Windows
{
public:
    Windows(Shell &shell, Context &context);

    FrmSplash &splash() { return m_splash; }
    FrmMenu &menu() { return m_menu; }
    FrmLearn &learn() { return m_learn; }
    FrmMatch &match() { return m_match; }

private:
    // The Match game's draws, reseeded from the time of day at every try.
    StdRandomSource m_random;
    TimeOfDayClock m_clock;

    FrmSplash m_splash;
    FrmMenu m_menu;
    FrmLearn m_learn;
    FrmMatch m_match;
};
