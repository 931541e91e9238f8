#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Kartovia's start-up to the first paint of its azimuth window, and its memory then, on a private
# X server (no window manager). The settings file names a saved map whose centre is the centre
# kept with it, so the program opens the live map (the vector map drawn at the window's size)
# as an operator's everyday start does. The first paint is seen on the screen by kv-x11 (a
# quarter of the window's pixels changed), not reported by the program. The generator window,
# which comes first, is given the focus as a window manager would; the azimuth window opens
# beside it. Side by side, alternating: a start without a settings file (the generator window),
# as in measure.sh. Resident memory (VmRSS) is read 2 s after the paint.
# Usage: bench/e2e/startup_azimuth.sh [build dir] [runs, default 7]
set -uo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$src/build}" && pwd)
runs=${2:-7}
KV_X11=$build/tests/kv-x11
source "$src/tests/e2e/lib.sh"
source "$src/bench/e2e/startup_lib.sh"
exe=$build/bin/Kartovia
[ -x "$exe" ] || exe=$build/bin/kartovia
command -v Xvfb >/dev/null || { echo "Xvfb is not installed (scripts/deps.sh test)"; exit 1; }
[ -x "$exe" ] && [ -x "$KV_X11" ] || { echo "Kartovia or kv-x11 not built in $build"; exit 1; }

WORK=$(mktemp -d "${TMPDIR:-/tmp}/kv-startup.XXXXXX")
mkdir -p "$WORK/prog" "$WORK/run" "$WORK/config"
chmod 700 "$WORK/run"
cp "$exe" "$WORK/prog/Kartovia"
cp "$build"/bin/Kartovia_*.html "$WORK/prog/" 2>/dev/null || true
export XDG_RUNTIME_DIR=$WORK/run XDG_CONFIG_HOME=$WORK/config QT_QPA_PLATFORM=xcb
unset KV_SETTINGS_DIR KARTOVIA_START_MINIMIZED SESSION_MANAGER
trap kv_cleanup EXIT
# Wide enough for the azimuth window beside the generator window (Kartovia keeps a window
# wholly on its screen, moving it when it would not fit).
kv_start_xvfb 1920x1200x24 || exit 1

(cd "$WORK/prog" && ./Kartovia --render JN18DU map.bmp) || { echo "cannot make the map"; exit 1; }
kv_live_map_settings "$WORK/azimuth.ini"
out=$build/measurements
mkdir -p "$out"
: >"$out/startup-azimuth.txt"
: >"$out/startup-generator.txt"

for ((i = 1; i <= runs; i++)); do
  cp "$WORK/azimuth.ini" "$WORK/prog/kartovia.ini"
  kv_timed_start "$WORK/prog" 2 --title=Kartovia | tee -a "$out/startup-azimuth.txt"
  [ "${PIPESTATUS[0]}" = 0 ] || exit 1
  rm -f "$WORK/prog/kartovia.ini"
  kv_timed_start "$WORK/prog" 2 | tee -a "$out/startup-generator.txt"
  [ "${PIPESTATUS[0]}" = 0 ] || exit 1
done

echo "== $runs runs each, alternating; load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
kv_startup_summary "azimuth   " <"$out/startup-azimuth.txt"
kv_startup_summary "generator " <"$out/startup-generator.txt"
