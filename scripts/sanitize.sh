#!/usr/bin/env bash
# scripts/sanitize.sh: builds everything with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer (gcc) and runs the whole test suite under them. Any memory fault,
# leak or undefined behaviour fails its test. Left out: the soak test (the sanitizer's allocator
# holds freed memory back, so resident memory grows) and the Debian package test (a sanitized
# program depends on the sanitizer runtimes, which no release package does).
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${TESSARY_SANITIZE_BUILD_DIR:-build-asan}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSARY_SANITIZE=ON -DBUILD_TESTING=ON
cmake --build "$build_dir"

# Leaks in third-party libraries only (see the file); our own code gets no suppression.
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Everything runs some times slower here: a test's allowance for what a person would notice
# grows with it (tests/support/TimeAllowance.h).
export TESSARY_TEST_TIME_FACTOR=${TESSARY_TEST_TIME_FACTOR:-3}
# With no session bus address, libdbus (under SDL) forks to start a bus. A fork of a threaded
# program under AddressSanitizer can hang in the allocator before it runs anything, and the
# program waits for it for ever. A desktop always gives the address; this one names no bus.
export DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-unix:path=/nonexistent/tessary-no-bus}
cd "$build_dir" && ctest --output-on-failure --label-exclude soak --exclude-regex "^package_test$" "$@"
