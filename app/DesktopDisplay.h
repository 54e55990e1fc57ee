#pragma once

// Whether there is a desktop to show the windows on. Without one Qt aborts, telling the user
// that reinstalling might help; the program says instead what is missing and exits with 1.
namespace DesktopDisplay {

inline constexpr char noDisplayMessage[] = "Tessary needs a graphical desktop: no display found";
// A Wayland desktop is named, but Qt has no plugin to reach it, nor an X display to fall back to.
inline constexpr char noWaylandPluginMessage[] =
    "Tessary cannot show its windows on this Wayland desktop without Qt's Wayland plugin: "
    "install qt6-wayland, or start it with QT_QPA_PLATFORM=xcb";

// True when Qt would look for a desktop display (as it does unless QT_QPA_PLATFORM names
// another platform) and the environment names none: neither DISPLAY nor WAYLAND_DISPLAY.
bool missing();

// Prints noDisplayMessage on standard error; returns the exit status, 1.
int refuse();

// Whether Qt has a plugin for Wayland desktops where it looks for its platform plugins.
bool hasWaylandPlugin();

// Between these two, while the QApplication connects to the display, a failure to connect ends
// the program with refuse(), or with noWaylandPluginMessage when a Wayland desktop is named and
// Qt has no plugin for it, instead of an abort.
void catchFailureToConnect();
void connected();

} // namespace DesktopDisplay
