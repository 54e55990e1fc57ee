#pragma once

class QApplication;

// The classic grey 3-D look every window is laid out for: raised buttons, sunken picture
// boxes, the shared window icon.
namespace Appearance {
void apply(QApplication &app);
}
