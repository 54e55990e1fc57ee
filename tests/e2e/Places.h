#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the program's controls lie in their window's client area, in pixels, as its layout
// tables give them (in twips, 15 to the pixel).
namespace Places {

inline constexpr QSize splashSize(499, 293); // 497 x 291 inside a one-pixel border
inline constexpr QSize menuSize(650, 511);
inline constexpr QSize learnSize(458, 232);
inline constexpr QSize matchSize(476, 329);

// The splash's button sits in its frame (8, 8), inside the border.
inline constexpr QRect splashBegin(1 + 8 + 424, 1 + 8 + 16, 49, 25);

inline constexpr int menuRowTop[] = {96, 184, 264, 352, 432};
inline constexpr QRect menuLearn(int category) { return {360, menuRowTop[category - 1], 129, 41}; }
inline constexpr QRect menuMatch(int category) { return {504, menuRowTop[category - 1], 129, 41}; }
inline constexpr QRect menuExit(560, 24, 73, 33);

inline constexpr QRect learnPicture(152, 16, 137, 137);
inline constexpr QRect learnSound(16, 16, 81, 33);
inline constexpr QRect learnExit(360, 16, 81, 33);
inline constexpr QRect learnBack(56, 120, 81, 33);
inline constexpr QRect learnNext(304, 120, 81, 33);

inline constexpr QRect matchPicture(int position) { return {16 + 152 * (position - 1), 64, 137, 137}; }
inline constexpr QRect matchSound(16, 280, 81, 33);
inline constexpr QRect matchExit(376, 280, 81, 33);

} // namespace Places
