#pragma once

#include <QFont>

// The faces every window is drawn in, from fonts Debian ships, at pixel sizes so that the windows
// look the same whatever the screen's dpi: captions in Liberation Sans Narrow, in which every
// caption fits its control; the Match Game's counters and hint in Liberation Sans.
namespace Fonts {

constexpr int captionSize = 11; // the pixels of a caption without a size of its own

QFont caption(int pixelSize = captionSize, bool bold = false);
QFont plain(int pixelSize, bool bold = false);

} // namespace Fonts
