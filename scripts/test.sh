#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything, tests, benchmarks and test tools included, checks the formatting and runs
# every test: the display-free libraries and their (core) tests are built with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer, and the core tests and the fuzz corpora run
# there, under the sanitizers; the programs, the window, program-level and package tests are
# built with gcc as the package is (the Debian package among them: built, checked by lintian,
# installed, started and removed when run as root). Each test is compiled once. Then every fuzz
# target, built in the sanitized tree, runs for a short bounded time (KV_FUZZ_SECONDS, default
# 10 s each, one target per core at a time).
#
# Build time: sources are compiled in batches (unity build), the tests share one precompiled
# header of Qt's headers, everything is linked with lld and keeps line tables only (-g1). ccache
# (installed with the test packages) keys on paths relative to the checkout, so another clone of
# the same sources, or the same sources after a pull, compiles from the cache (CCACHE_DISABLE=1
# for a cold build). Each step's time is printed at the end.
# Usage: scripts/test.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
jobs=$(nproc)
# Most tests spend their time waiting for processes, sockets and timers: two per core.
ctest_jobs=$((2 * jobs))
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1 \
  CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
started=$SECONDS
times=()
mark() { times+=("$(printf '%-34s %5d s' "$1" $((SECONDS - step)))"); step=$SECONDS; }
step=$SECONDS

# A new build tree uses Ninja; an existing one keeps its generator.
generator() { [ -f "$1/CMakeCache.txt" ] || echo "-GNinja"; }
# Prefix /usr: the package made from this build installs there.
cmake -S . -B build $(generator build) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_BUILD_TESTS=ON \
  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DKV_CORE_TESTS_SANITIZED=ON
cmake --build build -j"$jobs"
mark "Build"

# Debug (assertions on) at -O1: the sanitizers' usual level, quicker than -O0 to run.
# A tree left by an earlier gcc sanitizer build is started afresh.
grep -qs '^CMAKE_CXX_COMPILER:.*clang' build-asan/CMakeCache.txt || rm -rf build-asan
CC=clang CXX=clang++ cmake -S . -B build-asan $(generator build-asan) -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" -DKV_FUZZ=ON -DKV_SANITIZE=ON -DKV_BUILD_TESTS=ON
cmake --build build-asan -j"$jobs"
mark "Sanitized build (clang)"

status=0
echo "== Formatting =="
scripts/format.sh --check || status=1
mark "Formatting"
echo "== Sanitizer run (core tests) =="
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan -L core --output-on-failure -j"$ctest_jobs" || status=1
mark "Sanitizer run"
echo "== All tests =="
ctest --test-dir build --output-on-failure -j"$ctest_jobs" || status=1
mark "All tests"
echo "== Fuzzing, a short bounded run per target (scripts/fuzz.sh for longer) =="
KV_FUZZ_BUILD_DIR=build-asan scripts/fuzz.sh "${KV_FUZZ_SECONDS:-10}" || status=1
mark "Fuzzing"
echo "== Times =="
printf '%s\n' "${times[@]}"
printf '%-34s %5d s\n' "Total (packages already installed)" $((SECONDS - started))
exit $status
