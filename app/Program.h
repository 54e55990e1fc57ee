#pragma once

#include <functional>

// The run of the program: the splash window first, then the event loop until no window is
// left. afterFirstWindow runs once the splash is up (slow start-up work goes there).
namespace Program {
int run(const std::function<void()> &afterFirstWindow);
}
