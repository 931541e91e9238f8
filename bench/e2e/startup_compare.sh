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

median() { sort -n | awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
field() { sed -n "s/.*$1=\([^ ]*\).*/\1/p"; }
gone() { ! kill -0 "$1" 2>/dev/null; }
log=$WORK/starts.txt
for ((i = 1; i <= runs; i++)); do
  for n in A B; do
    printf '%s\r\n' "[KARTOVIA]" "LANGUAGE=ENGLISH" "UNIT=KM" "IMAGE=map.bmp" \
      "CENTRE_IMAGE=48$(printf '\260')51' N / 2$(printf '\260')17' E" "WTOP=0" "WLEFT=820" \
      "WHEIGHT=683" "WWIDTH=860" "WHSB=0" >"$WORK/$n/kartovia.ini"
    line=$(cd "$WORK/$n" && "$KV_X11" startup 60 --title=Kartovia ./Kartovia) || {
      echo "no painted window ($n): $line"
      exit 1
    }
    pid=$(field pid <<<"$line")
    sleep 1.5
    echo "$n $line rss_kib=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status") load=$(cut -d' ' -f1 /proc/loadavg)" |
      tee -a "$log"
    kill "$pid"
    wait_for 30 "Kartovia to end" gone "$pid" || kill -9 "$pid"
  done
done
for n in A B; do
  printf '%s: first paint median %s ms (worst %s), mapped %s ms, first window %s ms, CPU %s ms, RSS %s MiB, settled %s ms\n' \
    "$n" "$(grep "^$n " "$log" | field painted_ms | median)" \
    "$(grep "^$n " "$log" | field painted_ms | sort -n | tail -n1)" \
    "$(grep "^$n " "$log" | field mapped_ms | median)" \
    "$(grep "^$n " "$log" | field first_window_ms | median)" \
    "$(grep "^$n " "$log" | field cpu_ms | median)" \
    "$(grep "^$n " "$log" | field rss_kib | median | awk '{printf "%.1f", $1 / 1024}')" \
    "$(grep "^$n " "$log" | field settled_ms | median)"
done
