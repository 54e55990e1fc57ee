#pragma once

class QWidget;

// What a fixed-size window asks of the window manager's title bar.
namespace TitleBar {

// A title bar with the close box and the minimise button but no maximise button, and no
// resizing. Qt's own window hints always allow resizing, which some window managers (openbox)
// take as leave to offer maximise even for a window of fixed size; so on X11 the Motif hints
// are written here, before the window is mapped. Elsewhere the fixed size says it already.
void withoutMaximise(QWidget *window);

} // namespace TitleBar
