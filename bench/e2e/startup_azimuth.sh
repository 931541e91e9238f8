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

# The saved map around JN18DU (Paris) and the settings that open it. The centre text is the one
# the program writes for 48 deg 51' N, 2 deg 17' E (degree sign in Windows-1252); the window
# opens right of the generator window (804 pixels wide at 0,0), at its default size.
(cd "$WORK/prog" && ./Kartovia --render JN18DU map.bmp) || { echo "cannot make the map"; exit 1; }
printf '%s\r\n' "[KARTOVIA]" "LANGUAGE=ENGLISH" "UNIT=KM" "IMAGE=map.bmp" \
  "CENTRE_IMAGE=48$(printf '\260')51' N / 2$(printf '\260')17' E" "WTOP=0" "WLEFT=820" \
  "WHEIGHT=683" "WWIDTH=860" "WHSB=0" >"$WORK/azimuth.ini"

median() { sort -n | awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
field() { sed -n "s/.*$1=\([^ ]*\).*/\1/p"; }
gone() { ! kill -0 "$1" 2>/dev/null; }
out=$build/measurements
mkdir -p "$out"
: >"$out/startup-azimuth.txt"
: >"$out/startup-generator.txt"

one_run() { # <case> [kv-x11 options...]
  local name=$1 line pid
  shift
  line=$(cd "$WORK/prog" && "$KV_X11" startup 60 "$@" ./Kartovia) || {
    echo "no painted window ($name): $line"
    return 1
  }
  pid=$(field pid <<<"$line")
  sleep 2
  echo "$line rss_kib=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status") load=$(cut -d' ' -f1 /proc/loadavg)" |
    tee -a "$out/startup-$name.txt"
  kill "$pid"
  wait_for 30 "Kartovia to end" gone "$pid" || kill -9 "$pid"
}

for ((i = 1; i <= runs; i++)); do
  cp "$WORK/azimuth.ini" "$WORK/prog/kartovia.ini"
  one_run azimuth --title=Kartovia || exit 1
  rm -f "$WORK/prog/kartovia.ini"
  one_run generator || exit 1
done

summary() { # <case>
  local f=$out/startup-$1.txt
  printf '%-10s first paint median %6s ms (worst %s), mapped %s ms, first window %s ms, CPU %s ms, RSS %s MiB, settled %s ms\n' \
    "$1" "$(field painted_ms <"$f" | median)" "$(field painted_ms <"$f" | sort -n | tail -n1)" \
    "$(field mapped_ms <"$f" | median)" "$(field first_window_ms <"$f" | median)" \
    "$(field cpu_ms <"$f" | median)" \
    "$(field rss_kib <"$f" | median | awk '{printf "%.1f", $1 / 1024}')" \
    "$(field settled_ms <"$f" | median)"
}
echo "== $runs runs each, alternating; load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
summary azimuth
summary generator
