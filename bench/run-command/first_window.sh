#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Time from starting the run command (scripts/run.sh) to Kartovia's first window, on a private
# X server. Run it twice on a fresh clone: the first run builds, the second finds nothing to do.
#
#   git clone <repo> /tmp/fresh
#   bench/run-command/first_window.sh /tmp/fresh            # build included
#   bench/run-command/first_window.sh /tmp/fresh            # nothing changed
#   CCACHE_DISABLE=1 bench/run-command/first_window.sh ...  # as on a machine without a warm cache
#
# Prints the seconds to Kartovia's window and to Rotovia's window; the programs are then ended.
set -uo pipefail
clone=$(cd "${1:?usage: first_window.sh <clone>}" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/kv-run.XXXXXX")
mkdir -p "$work/run" "$work/config"
chmod 700 "$work/run"
pids=()
cleanup() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  # The programs of this clone only, by their executable's path.
  for p in /proc/[0-9]*; do
    case "$(readlink "$p/exe" 2>/dev/null)" in
      "$clone"/build/bin/*) kill "${p#/proc/}" 2>/dev/null ;;
    esac
  done
  rm -rf "$work"
}
trap cleanup EXIT

: >"$work/displayfd"
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/displayfd" 2>/dev/null &
pids+=($!)
for _ in $(seq 300); do grep -q '[0-9]' "$work/displayfd" && break; sleep 0.1; done
export DISPLAY=:$(tr -dc '0-9' <"$work/displayfd")
export XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb

t0=$(date +%s.%N)
"$clone/scripts/run.sh" >"$work/run.log" 2>&1 &
pids+=($!)
seen_k= seen_r=
while [ -z "$seen_r" ]; do
  now=$(date +%s.%N)
  if [ -z "$seen_k" ] && xdotool search --onlyvisible --class Kartovia >/dev/null 2>&1; then
    seen_k=$(awk -v a="$t0" -v b="$now" 'BEGIN{printf "%.1f", b-a}')
  fi
  if [ -n "$seen_k" ] && xdotool search --onlyvisible --class Rotovia >/dev/null 2>&1; then
    seen_r=$(awk -v a="$t0" -v b="$now" 'BEGIN{printf "%.1f", b-a}')
  fi
  if ! kill -0 "${pids[1]}" 2>/dev/null && [ -z "$seen_r" ]; then
    echo "the run command ended before the windows appeared:"
    tail -20 "$work/run.log"
    exit 1
  fi
  sleep 0.05
done
echo "Kartovia's first window: ${seen_k} s; Rotovia's: ${seen_r} s"
