#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures both programs as they run together on a private X server (no window manager):
#   - each program's start-up time to its first painted window, and its resident memory then;
#   - the latency from a keystroke in Kartovia's call-sign entry to the last byte of the rotator
#     command on the far end of the pty (Rotovia on GS-232, AUTO down, minimum step 0);
#   - the map engine's rendering benchmark (bench_render), when it was built.
# Usage: bench/e2e/measure.sh [build dir] [keystrokes] [start-up runs]
# Prints a summary; the raw figures are kept in <build dir>/measurements/.
set -uo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$src/build}" && pwd)
keystrokes=${2:-200}
runs=${3:-5}
export KV_BIN_DIR=$build/bin KV_SOURCE_DIR=$src KV_X11=$build/tests/kv-x11
source "$src/tests/e2e/lib.sh"
out=$build/measurements
mkdir -p "$out"

kv_require_tools
kv_setup_work
kv_start_xvfb || exit 1
kv_start_pty_pair || exit 1
kv_write_rotovia_ini "STEP_GS232=0"

median() { sort -n | awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
maximum() { sort -n | tail -n1; }
rss_kib() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status"; }
field() { sed -n "s/.*$1=\([^ ]*\).*/\1/p"; }
gone() { ! kill -0 "$1" 2>/dev/null; }

# ---- start-up and memory --------------------------------------------------------------------------
# kv-x11 startup: from just before the start to the first map and the first paint of its window.
startup_runs() { # <name> <file to remove before each run> <stop command: close|kill>
  local name=$1 fresh=$2 how=$3 i line pid win
  : >"$out/startup-$name.txt"
  for ((i = 1; i <= runs; i++)); do
    rm -f "$WORK/prog/$fresh"
    line=$("$KV_X11" startup 60 "$WORK/prog/$name") || { echo "no window from $name"; return 1; }
    pid=$(field pid <<<"$line")
    win=$(field window <<<"$line")
    sleep 2 # settled: timers started, first events handled
    echo "$line rss_kib=$(rss_kib "$pid")" | tee -a "$out/startup-$name.txt"
    if [ "$how" = close ]; then "$KV_X11" close "$win"; else kill "$pid"; fi
    wait_for 30 "$name to end" gone "$pid" || kill -9 "$pid"
  done
}

echo "== Kartovia start-up (no settings file, no saved map), $runs runs"
startup_runs Kartovia kartovia.ini kill || exit 1
rm -f "$WORK/prog/kartovia.ini"

echo "== Rotovia start-up (Kartovia already serving), $runs runs"
(cd "$WORK/prog" && exec ./Kartovia >/dev/null 2>&1) &
wait_for 30 "Kartovia's link" test -S "$XDG_RUNTIME_DIR/kartovia.dde" || exit 1
startup_runs Rotovia Rotovia.~in close || exit 1
kill "$(kv_prog_pid Kartovia)"
wait_for 30 "Kartovia to end" kv_no_pid Kartovia

# ---- keystroke to rotator latency ----------------------------------------------------------------
echo "== Keystroke to rotator latency, $keystrokes keystrokes"
kv_write_rotovia_ini "STEP_GS232=0"
(cd "$WORK/prog" && exec ./Rotovia >/dev/null 2>&1) &
wait_for 30 "Rotovia" kv_has_pid Rotovia || exit 1
rpid=$(kv_prog_pid Rotovia)
wait_for 30 "Rotovia's window" kv_has_window "$rpid" ROTOVIA || exit 1
rwin=$(kv_window "$rpid" ROTOVIA)
wait_for 30 "Kartovia started by Rotovia" kv_has_pid Kartovia || exit 1
kpid=$(kv_prog_pid Kartovia)
generator='rateur de cartes|Map Generator'
wait_for 30 "the generator window" kv_has_window "$kpid" "$generator" || exit 1
gen=$(kv_window "$kpid" "$generator")
kv_learn_menu_height "$gen"
kv_focus "$rwin"
kv_click "$rwin" "$KV_AUTO_X" "$KV_AUTO_Y"
kv_focus "$gen"
kv_click "$gen" "$KV_EDITQRA_X" "$KV_EDITQRA_Y"
xdotool type --delay 30 FN31PR
xdotool key Return
wait_for 60 "the map window" kv_has_window "$kpid" '^Kartovia$' || exit 1
map=$(kv_window "$kpid" '^Kartovia$')
kv_focus "$map"
kv_click "$map" "$KV_EDITCALL_X" "$KV_EDITCALL_Y"
xdotool type F
# From here each keystroke ("g", BackSpace, ...) turns the selection between France and
# Guadeloupe, so every one of them changes the azimuth and sends a command.
"$KV_X11" latency "$WORK/far" "$keystrokes" 20 >"$out/latency.txt"
status=$?
tail -n1 "$out/latency.txt"
((status == 0)) || echo "some keystrokes brought no command: see $out/latency.txt"

# ---- map engine ----------------------------------------------------------------------------------
if [ -x "$build/bin/bench_render" ]; then
  echo "== Map engine (bench_render)"
  "$build/bin/bench_render" --benchmark_color=false 2>&1 | sed 's/\x1b\[[0-9;]*m//g' >"$out/bench_render.txt"
  sed -n '/^Nanoseconds per world pixel/,$p' "$out/bench_render.txt"
  echo "Wall time of one map (405 960 pixels):"
  grep -E '^(quick|literal|proj)/' "$out/bench_render.txt" | awk '{print "  " $1, $2, $3}'
else
  echo "== bench_render was not built (libbenchmark-dev missing)"
fi

# ---- summary -------------------------------------------------------------------------------------
summary() { # <name>
  local f=$out/startup-$1.txt
  printf '%-9s start-up to first paint: median %s ms, worst %s ms (mapped: median %s ms); RSS: median %s KiB\n' \
    "$1" "$(field painted_ms <"$f" | median)" "$(field painted_ms <"$f" | maximum)" \
    "$(field mapped_ms <"$f" | median)" "$(field rss_kib <"$f" | median)"
}
echo "== Summary ($(date -u +%Y-%m-%d), $(nproc) cores, $(sed -n 's/^model name[^:]*: //p' /proc/cpuinfo | head -n1))"
summary Kartovia
summary Rotovia
echo "Keystroke to last byte on the pty: $(tail -n1 "$out/latency.txt")" \
  "$(awk 'NF == 3 {print $2}' "$out/latency.txt" | sort -n |
     awk '{v[NR] = $1} END {if (NR) printf "min_ms=%s p90_ms=%s p99_ms=%s", v[1], v[int(NR * 0.9)], v[int(NR * 0.99)]}')"
