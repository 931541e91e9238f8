#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two builds of Kartovia side by side: alternating starts of each, with the settings of
# startup_azimuth.sh (a saved map, so the azimuth window opens), on one private X server. Prints
# one line per start and the medians of each build: the first paint of the azimuth window seen
# by kv-x11 (a quarter of its pixels changed), its mapping, the first window's mapping, the CPU
# time at the paint and the resident memory 1.5 s later.
# Usage: bench/e2e/startup_compare.sh <build A> <build B> [runs, default 9]
set -uo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
[ $# -ge 2 ] || { echo "usage: $0 <build A> <build B> [runs]"; exit 2; }
a=$(cd "$1" && pwd)
b=$(cd "$2" && pwd)
runs=${3:-9}
KV_X11=$b/tests/kv-x11
source "$src/tests/e2e/lib.sh"
source "$src/bench/e2e/startup_lib.sh"
command -v Xvfb >/dev/null || { echo "Xvfb is not installed (scripts/deps.sh test)"; exit 1; }
[ -x "$KV_X11" ] || { echo "kv-x11 not built in $b"; exit 1; }
WORK=$(mktemp -d "${TMPDIR:-/tmp}/kv-compare.XXXXXX")
mkdir -p "$WORK/run" "$WORK/config"
chmod 700 "$WORK/run"
export XDG_RUNTIME_DIR=$WORK/run XDG_CONFIG_HOME=$WORK/config QT_QPA_PLATFORM=xcb
unset KV_SETTINGS_DIR KARTOVIA_START_MINIMIZED SESSION_MANAGER
trap kv_cleanup EXIT
# Wide enough for the azimuth window beside the generator window (Kartovia keeps a window
# wholly on its screen, moving it when it would not fit).
kv_start_xvfb 1920x1200x24 || exit 1
for n in A B; do
  dir=$a
  [ $n = B ] && dir=$b
  exe=$dir/bin/Kartovia
  [ -x "$exe" ] || exe=$dir/bin/kartovia
  [ -x "$exe" ] || { echo "Kartovia not built in $dir"; exit 1; }
  mkdir -p "$WORK/$n"
  cp "$exe" "$WORK/$n/Kartovia"
done
(cd "$WORK/B" && ./Kartovia --render JN18DU map.bmp) || { echo "cannot make the map"; exit 1; }
cp "$WORK/B/map.bmp" "$WORK/A/map.bmp"

log=$WORK/starts.txt
for ((i = 1; i <= runs; i++)); do
  for n in A B; do
    kv_live_map_settings "$WORK/$n/kartovia.ini"
    line=$(kv_timed_start "$WORK/$n" 1.5 --title=Kartovia) || exit 1
    echo "$n $line" | tee -a "$log"
  done
done
for n in A B; do
  grep "^$n " "$log" | kv_startup_summary "$n:"
done
