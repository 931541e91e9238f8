#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds both programs (nothing else: no tests, benchmarks or test tools) and starts them:
# Kartovia's map window, then Rotovia, which links to it.
# Usage: scripts/run.sh [build dir] [locator]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
scripts/deps.sh run
# Configured once (and again when the build tree predates the "programs" target); later builds
# re-run CMake by themselves when a CMakeLists.txt changed.
# A new build tree uses Ninja, which finds in a moment that nothing needs doing.
if [ ! -f "$build/CMakeCache.txt" ]; then
  generator=()
  command -v ninja >/dev/null && generator=(-G Ninja)
  cmake -S . -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
elif ! grep -qsE '^(build )?programs:' "$build/Makefile" "$build/build.ninja"; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j"$(nproc)" --target programs
# Kartovia first, as a normal window (Rotovia would otherwise start it minimised).
"$build/bin/Kartovia" ${2:+"$2"} &
for _ in $(seq 50); do
  [ -S "${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -un)}/kartovia.dde" ] && break
  sleep 0.1
done
exec "$build/bin/Rotovia"
