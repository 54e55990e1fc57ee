#pragma once

#include "core/AccessSettings.h"

#include <QTest>

// How QCOMPARE shows access settings that differ.
inline char *toString(const AccessSettings &settings)
{
    return QTest::toString(QStringLiteral("mode %1, step %2 ms, hold %3 ms, ignore %4 ms, sign %5 ms")
                               .arg(int(settings.mode))
                               .arg(settings.stepMs)
                               .arg(settings.holdMs)
                               .arg(settings.ignoreMs)
                               .arg(settings.signMs));
}
