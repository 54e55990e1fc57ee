#pragma once

// Whether there is a desktop to show the windows on. Without one Qt aborts, telling the user
// that reinstalling might help; the program says instead what is missing and exits with 1.
namespace DesktopDisplay {

inline constexpr char noDisplayMessage[] = "Tessary needs a graphical desktop: no display found";

// True when Qt would look for a desktop display (as it does unless QT_QPA_PLATFORM names
// another platform) and the environment names none: neither DISPLAY nor WAYLAND_DISPLAY.
bool missing();

// Prints noDisplayMessage on standard error; returns the exit status, 1.
int refuse();

// Between these two, while the QApplication connects to the display, a failure to connect ends
// the program with refuse() instead of an abort.
void catchFailureToConnect();
void connected();

} // namespace DesktopDisplay
