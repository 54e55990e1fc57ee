#pragma once

#include <QFont>
#include <QMargins>
#include <QSize>

// The sizes the Learn and Match windows are built with that the grown-ups' tools need too:
// the room a picture has in its box, and the big word's label and font.
namespace WindowFacts {

// A picture box's sunken border, on each side.
inline constexpr int pictureBorder = 2;
// The inside of a picture box: a picture shows at its own size from the top-left, and what is
// larger is cut off at its right and bottom.
inline constexpr QSize pictureRoom{133, 133};
inline constexpr QSize pictureBox = pictureRoom.grownBy({pictureBorder, pictureBorder, pictureBorder, pictureBorder});

// The label of the big word under the picture, the same in both windows.
inline constexpr QSize wordLabel{425, 49};
// Liberation Sans, Arial's metric twin, at 36 points on a screen of 96 dpi.
QFont wordFont();

} // namespace WindowFacts
