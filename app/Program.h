#pragma once

#include "core/AccessSettings.h"

#include <functional>

class Context;
class Messages;
class WindowRunner;
class Windows;

// The run of the program: the splash window first, then the event loop until the program is
// told to end, every window with the switch access given. afterFirstWindow runs once the splash is up
// (slow start-up work goes there).
namespace Program {
// Names the application as the desktop knows it: the class of its windows (Tessary) and its
// launcher (org.tessary.Tessary.desktop), by which docks and Wayland compositors tie the windows
// to the launcher and its icon.
void nameApplication();

// The start, inside the runner's fatal-error path: the catalogue read, then the splash shown.
void start(WindowRunner &runner, Context &context, Windows &windows);

int run(Context &context, Messages &messages, const AccessSettings &access,
        const std::function<void()> &afterFirstWindow);
} // namespace Program
