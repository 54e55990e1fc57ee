#pragma once

#include <QPoint>
#include <QRgb>
#include <QRect>
#include <QSize>

// Where the program's controls lie in their window's client area, in pixels, as a person
// measures them on screen.
namespace Places {

inline constexpr QSize splashSize(499, 293); // 497 x 291 inside a one-pixel border
inline constexpr QSize menuSize(650, 511);
inline constexpr QSize learnSize(458, 232);
inline constexpr QSize matchSize(476, 329);

// The splash's button sits in its frame (8, 8), inside the border.
inline constexpr QRect splashBegin(1 + 8 + 424, 1 + 8 + 16, 49, 25);
// Its pictures, left to right on screen.
inline constexpr QRect splashPicture(int fromLeft)
{
    return {1 + 8 + 8 + 160 * (fromLeft - 1), 1 + 8 + 120, 137, 137};
}

inline constexpr int menuRowTop[] = {96, 184, 264, 352, 432};
inline constexpr QRect menuLearn(int category)
{
    return {360, menuRowTop[category - 1], 129, 41};
}
inline constexpr QRect menuMatch(int category)
{
    return {504, menuRowTop[category - 1], 129, 41};
}
inline constexpr QRect menuExit(560, 24, 73, 33);
inline constexpr QRect menuTitle(24, 16, 169, 41); // "Categories:"

inline constexpr QRect learnPicture(152, 16, 137, 137);
inline constexpr QRect learnSound(16, 16, 81, 33);
inline constexpr QRect learnExit(360, 16, 81, 33);
inline constexpr QRect learnBack(56, 120, 81, 33);
inline constexpr QRect learnNext(304, 120, 81, 33);
inline constexpr QRect learnWord(16, 168, 425, 49);

inline constexpr QRect matchPicture(int position)
{
    return {16 + 152 * (position - 1), 64, 137, 137};
}
inline constexpr QRect matchSound(16, 280, 81, 33);
inline constexpr QRect matchExit(376, 280, 81, 33);
inline constexpr QRect matchWord(24, 216, 425, 49);
inline constexpr QRect matchHint(128, 288, 225, 17); // "Match the word by clicking its picture!"

// What the program draws over its controls, seen from outside.
// The keyboard focus: a ring 3 pixels wide around a button or a picture box, with one white
// pixel between.
inline constexpr QRgb focusRing = 0xff0030c0;
inline constexpr QPoint focusRingOf(const QRect &control)
{
    return {control.left() - 3, control.center().y()};
}
// Switch access's highlight, and the signs of a right and a wrong answer: a band 7 pixels wide
// around the control, its colour between a black pixel on either side; read outside a picture
// box's focus ring.
inline constexpr QRgb highlight = 0xffffb000;
// The highlight dimmed: the program is busy and drops a press.
inline constexpr QRgb dimmedHighlight = 0xffc0c0c0;
inline constexpr QRgb rightSign = 0xff00b000;
inline constexpr QRgb wrongSign = 0xffe00000;
inline constexpr QPoint bandOf(const QRect &control)
{
    return {control.left() - 5, control.center().y()};
}
// Whether a pixel read from the screen has that colour.
inline constexpr bool shows(QRgb pixel, QRgb colour)
{
    return (pixel & 0xffffff) == (colour & 0xffffff);
}

} // namespace Places
