#pragma once

#include <QImage>
#include <QRect>
#include <vector>

// The score of a game as a child who cannot read sees it: one mark for each try, in the order
// played, in two rows of five; a right answer is a green disc with a tick, a wrong one an empty
// ring. Drawn on nothing, for the score message.
namespace ScoreMarks {

// answers: right or wrong, try by try.
QImage picture(const std::vector<bool> &answers, qreal devicePixelRatio = 1.0);
// Where the mark of try `index` (from 0) lies in the picture, in device-independent pixels.
QRect markAt(int index);

} // namespace ScoreMarks
