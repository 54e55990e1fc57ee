#include "match/MatchTexts.h"

namespace MatchTexts {

QString scoreMessage(int score)
{
    return QStringLiteral("YOU SCORED = ") + QString::number(score) + QStringLiteral("/10 !");
}

QString progress(int tryNumber, int score)
{
    return QStringLiteral("Try %1 of 10, score %2").arg(tryNumber).arg(score);
}

QString pictureName(int position)
{
    return QStringLiteral("Picture %1").arg(position);
}

QString tooFewPictures()
{
    return QStringLiteral("The Match Game needs at least three pictures in this category.");
}

} // namespace MatchTexts
