#include "rules/TimeOfDayClock.h"

#include <QDateTime>
#include <chrono>

quint64 TimeOfDayClock::seed() const
{
    using namespace std::chrono;
    const auto sinceEpoch = system_clock::now().time_since_epoch();
    const auto local = sinceEpoch + seconds(QDateTime::currentDateTime().offsetFromUtc());
    return quint64(duration_cast<nanoseconds>(local % days(1)).count());
}
