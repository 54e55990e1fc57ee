#pragma once

#include <QtGlobal>

// How long a test lets the program take for something a person would notice, in ms. A build
// under the sanitizers runs everything several times slower, and its test run says so in
// TESSARY_TEST_TIME_FACTOR; a normal run leaves it unset and gets the allowance as written.
inline qint64 timeAllowance(qint64 ms)
{
    bool ok = false;
    const double factor = qEnvironmentVariable("TESSARY_TEST_TIME_FACTOR").toDouble(&ok);
    return ok && factor > 1.0 ? qint64(double(ms) * factor) : ms;
}
