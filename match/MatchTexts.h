#pragma once

#include <QString>

// Texts of the Match window.
namespace MatchTexts {

// A try number or score as the counters show it: plain decimal digits.
QString number(int value);

// The message at the end of a game, e.g. "YOU SCORED = 7/10 !".
QString scoreMessage(int score);

} // namespace MatchTexts
