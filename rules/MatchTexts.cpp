#include "rules/MatchTexts.h"

#include "rules/MatchGame.h"

#include <QCoreApplication>

namespace MatchTexts {

QString outOf()
{
    return QCoreApplication::translate("MatchTexts", "/%1").arg(MatchGame::triesPerGame);
}

QString scoreMessage(int score)
{
    return QCoreApplication::translate("MatchTexts", "YOU SCORED = %1%2 !").arg(score).arg(outOf());
}

QString progress(int tryNumber, int score)
{
    return QCoreApplication::translate("MatchTexts", "Try %1 of %2, score %3")
        .arg(tryNumber)
        .arg(MatchGame::triesPerGame)
        .arg(score);
}

QString rightAnswer()
{
    return QCoreApplication::translate("MatchTexts", "Right!");
}

QString wrongAnswer()
{
    return QCoreApplication::translate("MatchTexts", "Not that one.");
}

QString tryAnnouncement(int tryNumber, int score, const QString &word)
{
    return QCoreApplication::translate("MatchTexts", "%1: %2").arg(progress(tryNumber, score), word);
}

QString pictureName(int position)
{
    return QCoreApplication::translate("MatchTexts", "Picture %1").arg(position);
}

QString tooFewPictures()
{
    return QCoreApplication::translate("MatchTexts", "The Match Game needs at least three pictures in this category.");
}

} // namespace MatchTexts
