#include "match/MatchTexts.h"

namespace MatchTexts {

QString scoreMessage(int score)
{
    return QStringLiteral("YOU SCORED = ") + QString::number(score) + QStringLiteral("/10 !");
}

QString tooFewPictures()
{
    return QStringLiteral("The Match Game needs at least three pictures in this category.");
}

} // namespace MatchTexts
