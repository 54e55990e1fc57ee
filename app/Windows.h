#pragma once

#include "app/MenuWindow.h"
#include "app/SplashWindow.h"
#include "learn/LearnWindow.h"
#include "match/MatchWindow.h"
#include "rules/StdRandomSource.h"
#include "rules/TimeOfDayClock.h"

class Context;

// The program's four windows, made together for the whole run, and the ways between them: the
// splash and the activities go back to the menu, which opens the activities.
class Windows
{
public:
    Windows(WindowRunner &runner, const ScanSettings &scan, Context &context);

    SplashWindow &splash() { return m_splash; }
    MenuWindow &menu() { return m_menu; }
    LearnWindow &learn() { return m_learn; }
    MatchWindow &match() { return m_match; }

private:
    // The Match game's draws, reseeded from the time of day at every try.
    StdRandomSource m_random;
    TimeOfDayClock m_clock;

    // Each made after the windows it opens.
    LearnWindow m_learn;
    MatchWindow m_match;
    MenuWindow m_menu;
    SplashWindow m_splash;
};
