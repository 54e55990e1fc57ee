#include "core/ScanSettings.h"

#include <QLocale>
#include <cmath>

bool ScanSettings::parseSeconds(const QString &text, int *stepMs)
{
    bool ok = false;
    // Always with a point, whatever the desktop's language.
    const double seconds = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(seconds))
        return false;
    const long ms = std::lround(seconds * 1000.0);
    if (ms < shortestStepMs || ms > longestStepMs)
        return false;
    *stepMs = int(ms);
    return true;
}
