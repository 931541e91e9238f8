#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything, tests, benchmarks and test tools included, checks the formatting and runs
# every test (the Debian package among them: built, installed, started and removed when run as
# root); then builds the display-free libraries with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs their tests once more; then runs every fuzz target for a
# short bounded time (KV_FUZZ_SECONDS, default 10 s each).
# Usage: scripts/test.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
jobs=$(nproc)

# Prefix /usr: the package made from this build installs there.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_BUILD_TESTS=ON -DCMAKE_INSTALL_PREFIX=/usr
cmake --build build -j"$jobs"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKV_CORE_ONLY=ON -DKV_SANITIZE=ON \
  -DKV_BUILD_TESTS=ON
cmake --build build-asan -j"$jobs"

status=0
echo "== Formatting =="
scripts/format.sh --check || status=1
echo "== Sanitizer run (core tests) =="
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan -L core --output-on-failure -j"$jobs" || status=1
echo "== All tests =="
ctest --test-dir build --output-on-failure -j"$jobs" || status=1
echo "== Fuzzing, a short bounded run per target (scripts/fuzz.sh for longer) =="
scripts/fuzz.sh "${KV_FUZZ_SECONDS:-10}" || status=1
exit $status
