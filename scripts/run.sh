#!/usr/bin/env bash
# Builds both programs and starts them: Rotovia, which starts Kartovia beside it.
# Usage: scripts/run.sh [build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
scripts/deps.sh run
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"
if [ -x "$build/bin/Rotovia" ]; then
  exec "$build/bin/Rotovia"
fi
exec "$build/bin/Kartovia"
