#pragma once

#include <QColor>

class QApplication;

// The classic grey 3-D look every window is laid out for: raised buttons, sunken picture
// boxes, the shared window icon.
namespace Appearance {
void apply(QApplication &app);
// The windows' grey, behind their controls.
QColor windowGrey();
// The icon apart: decoding its sizes for the window system takes longer than showing the
// splash, so the program sets it once the splash is up (every window then takes it).
void applyWindowIcon(QApplication &app);
} // namespace Appearance
