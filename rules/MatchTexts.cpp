#include "rules/MatchTexts.h"

#include "rules/MatchGame.h"

namespace MatchTexts {

QString outOf()
{
    return QStringLiteral("/%1").arg(MatchGame::triesPerGame);
}

QString scoreMessage(int score)
{
    return QStringLiteral("YOU SCORED = ") + QString::number(score) + outOf() + QStringLiteral(" !");
}

QString progress(int tryNumber, int score)
{
    return QStringLiteral("Try %1 of %2, score %3").arg(tryNumber).arg(MatchGame::triesPerGame).arg(score);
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
