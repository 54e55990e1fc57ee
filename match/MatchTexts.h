#pragma once

#include <QString>

// Texts of the Match Game.
namespace MatchTexts {

// The message at the end of a game, e.g. "YOU SCORED = 7/10 !".
QString scoreMessage(int score);

// Why a category with fewer than three items cannot be played.
QString tooFewPictures();

} // namespace MatchTexts
