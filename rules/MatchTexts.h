#pragma once

#include <QString>

// Texts of the Match Game; the number of tries is the game's own.
namespace MatchTexts {

// What follows the try number and the score on screen: "/10".
QString outOf();

// The message at the end of a game, e.g. "YOU SCORED = 7/10 !".
QString scoreMessage(int score);

// The try and the score as one sentence for assistive technology: "Try 3 of 10, score 2".
QString progress(int tryNumber, int score);

// What a screen reader says of an answer, as the tick or cross shows it.
QString rightAnswer();
QString wrongAnswer();

// What a screen reader says as a try comes up: "Try 4 of 10, score 3: apple".
QString tryAnnouncement(int tryNumber, int score, const QString &word);

// The name assistive technology gives the picture at a position: "Picture 1", never its word.
QString pictureName(int position);

// Why a category with fewer than three items cannot be played.
QString tooFewPictures();

} // namespace MatchTexts
