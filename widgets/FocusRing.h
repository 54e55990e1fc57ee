#pragma once

#include <QColor>

// The ring that shows which control has the keyboard focus: thick and dark blue with a white
// edge inside, so that it stands out on the grey, on a button's face and on a picture's cream
// card alike.
namespace FocusRing {

inline constexpr int width = 3; // px, the blue part
QColor colour();

} // namespace FocusRing
