#include "match/MatchTexts.h"

namespace MatchTexts {

QString number(int value)
{
    return QString::number(value);
}

QString scoreMessage(int score)
{
    return QStringLiteral("YOU SCORED = ") + number(score) + QStringLiteral("/10 !");
}

} // namespace MatchTexts
