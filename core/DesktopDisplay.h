#pragma once

#include <QString>

// Whether there is a desktop to show the windows on. Without one Qt aborts, telling the user
// that reinstalling might help; Tessary and tessary-record say instead what is missing and exit
// with 1. The messages name the program: "Tessary" or the tool's name.
namespace DesktopDisplay {

// "<program> needs a graphical desktop: no display found"
QString noDisplayMessage(const QString &program);
// A Wayland desktop is named, but Qt has no plugin to reach it, nor an X display to fall back to.
QString noWaylandPluginMessage(const QString &program);

// True when Qt would look for a desktop display (as it does unless QT_QPA_PLATFORM names
// another platform) and the environment names none: neither DISPLAY nor WAYLAND_DISPLAY.
bool missing();

// Prints noDisplayMessage on standard error; returns the exit status, 1.
int refuse(const QString &program);

// Whether Qt has a plugin for Wayland desktops where it looks for its platform plugins.
bool hasWaylandPlugin();

// Between these two, while the QApplication starts and connects to the display, a failure to
// connect ends the program with refuse(), or with noWaylandPluginMessage when a Wayland desktop
// is named and Qt has no plugin for it, instead of an abort. Qt's notice that XDG_RUNTIME_DIR
// is not set (it then uses a folder of its own in /tmp) is left out meanwhile: it says nothing
// a user could act on.
void catchFailureToConnect(const QString &program);
void connected();

} // namespace DesktopDisplay
